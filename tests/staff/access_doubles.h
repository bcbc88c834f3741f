/*
 * Doubles for the four ports the permission check uses: message dialogs, password prompts,
 * fingerprint sign-in and clock-in. Each double appends every request to a public list, so a test
 * can check what was asked and in what order. Each answers from public fields or queues that the
 * test fills before the call. Queued answers are taken front first, and an empty queue falls back
 * to a fixed answer: OK for messages, cancel for passwords.
 */
#pragma once

#include "errors/exception.h"
#include "staff/access_ports.h"
#include "staff/fingerprint_scan.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// The permission check's ports, answered from scripts and recording what they were asked.

struct ShownMessage
{
    QString text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
};

class FakeAccessMessages final : public TAccessMessages
{
public:
    QList<ShownMessage> shown;
    std::deque<int> answers; // none left: OK

    // Records the call before looking at the queue, so a message is kept even when it is answered
    // with the default OK.
    int Message(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override
    {
        shown.append({text, type, buttons});
        if (answers.empty())
            return mrOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QStringList texts() const
    {
        QStringList result;
        for (const ShownMessage& message : shown)
            result.append(message.text);
        return result;
    }
};

class FakePasswordPrompts final : public TPasswordPrompts
{
public:
    QStringList prompts;                          // every password prompt shown
    std::deque<std::optional<QString>> passwords; // nullopt: cancelled; none left: cancelled
    std::deque<std::optional<QString>> newPasswords;
    int newPasswordAsked = 0;
    bool failAsking = false; // the prompt itself fails

    // The prompt is recorded before failAsking is tested, so a prompt that throws still counts in
    // prompts.
    bool AskPassword(const QString& prompt, QString& entered) override
    {
        prompts.append(prompt);
        if (failAsking)
            throw pw::Exception(QStringLiteral("The prompt could not be shown"));
        return next(passwords, entered);
    }
    bool AskNewPassword(QString& password) override
    {
        ++newPasswordAsked;
        return next(newPasswords, password);
    }

private:
    // Pops one answer whatever it holds. An empty queue and a nullopt entry both report cancel and
    // leave result untouched.
    static bool next(std::deque<std::optional<QString>>& queue, QString& result)
    {
        if (queue.empty())
            return false;
        const std::optional<QString> answer = queue.front();
        queue.pop_front();
        if (!answer)
            return false;
        result = *answer;
        return true;
    }
};

class FakeFingerprintSignIn final : public TFingerprintSignIn
{
public:
    bool available = true;
    bool readerCreated = true;
    int result = TFingerPrintScan::NothingToMatch;
    QString matchedEmpNum;
    QStringList prompts;
    QList<bool> activeOnly;

    bool Available() const override { return available; }
    bool ReaderCreated() const override { return readerCreated; }
    // empNum is written only on Matched, and any other result leaves the caller's string as it
    // was. Every call records its prompt and active flag first.
    int GetUser(QString& empNum, const QString& prompt, bool active) override
    {
        prompts.append(prompt);
        activeOnly.append(active);
        if (result == TFingerPrintScan::Matched)
            empNum = matchedEmpNum;
        return result;
    }
};

class FakeClockIn final : public TClockIn
{
public:
    QStringList asked;
    // What the clock-in does; by default nothing, and it answers that it did nothing.
    std::function<int(const QString& empNum)> action = [](const QString&) { return 0; };

    // Records the number, then returns whatever action returns, so a test can write a real shift
    // as a side effect of the clock-in.
    int ClockInEmployee(const QString& empNum) override
    {
        asked.append(empNum);
        return action(empNum);
    }
};
