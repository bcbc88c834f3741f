#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace pw::test {

// Just enough of a SQL Server on 127.0.0.1 for FreeTDS to log in and send its
// statements: every batch is answered with an empty "done", except those the test
// asks to go unanswered (a server that stops talking) and the row counts it sets.
// It runs on a thread of its own for at most a minute and records every batch.
class FakeTdsServer
{
public:
    FakeTdsServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeTdsServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    FakeTdsServer(const FakeTdsServer&) = delete;
    FakeTdsServer& operator=(const FakeTdsServer&) = delete;

    quint16 port() const { return m_port; }

    // A statement holding this text is never answered; nor, unless told, is the
    // client's cancel of it.
    void stayQuietOn(const QString& marker, bool cancelAnswered = false)
    {
        m_quietOn = marker;
        m_cancelAnswered = cancelAnswered;
    }
    // The row count the "done" of a batch holding the text reports; -1 reports none (NOCOUNT).
    void countRows(const QString& marker, int rows)
    {
        m_countOn = marker;
        m_rows = rows;
    }
    // The texts of the plain batches, and (roughly decoded) of the procedure calls.
    QStringList batches() const
    {
        QMutexLocker lock(&m_mutex);
        return m_batches;
    }
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    void serve()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int client = -1;
        QByteArray message;
        while (!m_stop && std::chrono::steady_clock::now() < end) {
            pollfd fd{client >= 0 ? client : m_listener, POLLIN, 0};
            if (::poll(&fd, 1, 100) <= 0)
                continue;
            if (client < 0) {
                client = ::accept(m_listener, nullptr, nullptr);
                continue;
            }
            char header[8];
            if (!readAll(client, header, 8)) {
                ::close(client);
                client = -1;
                continue;
            }
            const int length = (quint8(header[2]) << 8) | quint8(header[3]);
            QByteArray payload(qMax(0, length - 8), '\0');
            if (!payload.isEmpty() && !readAll(client, payload.data(), int(payload.size())))
                break;
            message += payload;
            if ((header[1] & 0x01) == 0) // more packets of the same message follow
                continue;
            answer(client, quint8(header[0]), message);
            message.clear();
        }
        if (client >= 0)
            ::close(client);
    }

    static bool readAll(int socket, char* data, int size)
    {
        while (size > 0) {
            const ssize_t got = ::recv(socket, data, size_t(size), 0);
            if (got <= 0)
                return false;
            data += got;
            size -= int(got);
        }
        return true;
    }

    static void send(int socket, quint8 type, const QByteArray& payload)
    {
        QByteArray packet;
        const int length = int(payload.size()) + 8;
        packet.append(char(type)).append(char(0x01));
        packet.append(char(length >> 8)).append(char(length & 0xff));
        packet.append(4, '\0');
        packet += payload;
        ::send(socket, packet.constData(), size_t(packet.size()), MSG_NOSIGNAL);
    }

    static void little(QByteArray& out, quint64 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    }

    static QByteArray done(quint8 token, quint16 status, quint64 rows)
    {
        QByteArray out;
        out.append(char(token));
        little(out, status, 2);
        little(out, 0, 2);
        little(out, rows, 8);
        return out;
    }

    void answer(int socket, quint8 type, const QByteArray& message)
    {
        switch (type) {
        case 0x12: { // pre-login: version 15, no encryption
            QByteArray out;
            out.append(char(0x00)).append(char(0)).append(char(11)).append(char(0)).append(char(6));
            out.append(char(0x01)).append(char(0)).append(char(17)).append(char(0)).append(char(1));
            out.append(char(0xff));
            out.append("\x0f\x00\x07\xd0\x00\x00", 6);
            out.append(char(0x02));
            send(socket, 0x04, out);
            break;
        }
        case 0x10: { // login: accepted
            const QString name = QStringLiteral("Fake");
            QByteArray ack;
            ack.append(char(0x01));
            ack.append("\x74\x00\x00\x04", 4);
            ack.append(char(name.size()));
            for (const QChar c : name)
                little(ack, c.unicode(), 2);
            ack.append("\x0f\x00\x07\xd0", 4);
            QByteArray out;
            out.append(char(0xad));
            little(out, quint64(ack.size()), 2);
            out += ack;
            out += done(0xfd, 0, 0);
            send(socket, 0x04, out);
            break;
        }
        case 0x01: { // a batch: the text follows its headers
            const quint32 headers = quint32(quint8(message[0])) | quint32(quint8(message[1])) << 8 |
                                    quint32(quint8(message[2])) << 16 | quint32(quint8(message[3])) << 24;
            const QByteArray text = message.mid(int(headers));
            const QString sql =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(text.constData()), text.size() / 2);
            {
                QMutexLocker lock(&m_mutex);
                m_batches << sql;
            }
            if (!m_quietOn.isEmpty() && sql.contains(m_quietOn))
                break;
            if (!m_countOn.isEmpty() && sql.contains(m_countOn) && m_rows >= 0)
                send(socket, 0x04, done(0xfd, 0x0010, quint64(m_rows)));
            else
                send(socket, 0x04, done(0xfd, 0, 0));
            break;
        }
        case 0x03: { // a remote procedure call: a prepared statement, its text among the parameters
            QString sql;
            for (int odd = 0; odd < 2; ++odd) {
                const QByteArray bytes = message.mid(odd);
                sql += QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                          bytes.size() / 2);
            }
            {
                QMutexLocker lock(&m_mutex);
                m_calls << sql;
            }
            if (!m_quietOn.isEmpty() && sql.contains(m_quietOn))
                break;
            QByteArray out;
            if (!m_countOn.isEmpty() && sql.contains(m_countOn) && m_rows >= 0)
                out += done(0xff, 0x0011, quint64(m_rows));
            out += done(0xfe, 0, 0);
            send(socket, 0x04, out);
            break;
        }
        case 0x06: // attention: the client gave up on a statement; so does a silent server
            if (m_quietOn.isEmpty() || m_cancelAnswered)
                send(socket, 0x04, done(0xfd, 0x0020, 0));
            break;
        default:
            break;
        }
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    QString m_quietOn;
    bool m_cancelAnswered = false;
    QString m_countOn;
    int m_rows = -1;
    mutable QMutex m_mutex;
    QStringList m_batches;
    QStringList m_calls;
};

} // namespace pw::test
