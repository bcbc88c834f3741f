#pragma once

#include <QString>

// An activity description as a prompt: the first letter of every word upper case,
// the other ASCII letters lower case. Words are separated by line breaks, blanks and
// the characters ! # $ % & ( ) * + - @ ^; any other character (a digit, a full stop,
// a comma, a quote, a colon) belongs to the word it stands in.
QString CapitaliseWords(const QString& text);
