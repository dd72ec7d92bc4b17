// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeBus.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// One connection's state between reads. Bytes wait in received until a whole line or enough of the
// first message has come, as a read may end anywhere.
struct Client {
    QByteArray received;
    bool authenticated = false;
    bool helloAnswered = false;
};

// Appends the value in the machine's own byte order, which on a little-endian machine is the order
// the reply's leading 'l' announces.
void put32(QByteArray& bytes, quint32 value) {
    bytes.append(reinterpret_cast<const char*>(&value), 4);
}

// The bus's reply to Hello, little-endian: a method return to `serial` with the unique name
// ":1.1" as its one string.
QByteArray helloReply(quint32 serial) {
    // The explicit lengths here and below are needed because the literals contain zero bytes, at
    // which a plain C string would end.
    QByteArray reply("l\x02\x00\x01", 4);
    // Four bytes of string length, the four characters of ":1.1" and its closing zero.
    put32(reply, 9);                  // the body's length
    put32(reply, 1);                  // this message's serial
    // REPLY_SERIAL takes 4 + 4 bytes and SIGNATURE 7. With the 16 bytes before them the header
    // ends at 31, so one byte of padding brings the body to 32.
    put32(reply, 15);                 // the header fields' length
    reply.append("\x05\x01u\x00", 4); // REPLY_SERIAL, a uint32
    put32(reply, serial);
    reply.append("\x08\x01g\x00\x01s\x00", 7); // SIGNATURE "s"
    reply.append('\0');                        // to the body's 8-byte boundary
    put32(reply, 4);
    reply.append(":1.1", 5);
    return reply;
}

void sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that
        // would end the whole test program.
        const ssize_t n = ::send(fd, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += n;
    }
}

// The authentication's lines up to BEGIN, then the first message, which is Hello.
void answer(int fd, Client& client) {
    while (!client.authenticated) {
        const qsizetype end = client.received.indexOf("\r\n");
        // An unfinished line stays in received until the next read completes it.
        if (end < 0)
            return;
        QByteArray line = client.received.left(end);
        client.received.remove(0, end + 2);
        // A D-Bus client sends a zero byte ahead of its first AUTH line.
        while (line.startsWith('\0'))
            line.remove(0, 1);
        if (line.startsWith("AUTH"))
            sendAll(fd, "OK 0123456789abcdef0123456789abcdef\r\n");
        else if (line == "NEGOTIATE_UNIX_FD")
            sendAll(fd, "AGREE_UNIX_FD\r\n");
        else if (line == "BEGIN")
            client.authenticated = true;
        else
            sendAll(fd, "ERROR\r\n");
    }
    // The serial stands at bytes 8 to 11 of a message, so 12 bytes are enough to answer. They may
    // have arrived together with BEGIN and are then already in received.
    if (client.helloAnswered || client.received.size() < 12)
        return;
    quint32 serial = 0;
    std::memcpy(&serial, client.received.constData() + 8, 4);
    sendAll(fd, helloReply(serial));
    client.helloAnswered = true;
}

} // namespace

FakeBus::FakeBus(Answers answers) : answers_(answers) {
    const QByteArray path = dir_.filePath(QStringLiteral("bus")).toLocal8Bit();
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    // The path must leave room for a closing zero in sun_path. On this or a later failure address
    // stays unset and no thread is started.
    if (path.size() >= static_cast<qsizetype>(sizeof name.sun_path) || pipe2(stop_, O_CLOEXEC) != 0)
        return;
    std::memcpy(name.sun_path, path.constData(), path.size());
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&name), sizeof name) != 0 ||
        listen(listener_, 16) != 0)
        return;
    address = QStringLiteral("unix:path=") + QString::fromLocal8Bit(path);
    // Started last, since serve() uses the listener and the pipe from its first step.
    thread_ = std::thread([this] { serve(); });
}

FakeBus::~FakeBus() {
    if (thread_.joinable()) {
        // serve() waits in poll without a timeout, so a byte in the pipe is what wakes it. The
        // join comes before the closing below, because the thread still uses these descriptors.
        const char stop = 's';
        (void)!write(stop_[1], &stop, 1);
        thread_.join();
    }
    for (int fd : {listener_, stop_[0], stop_[1]})
        if (fd >= 0)
            close(fd);
}

void FakeBus::serve() {
    std::map<int, Client> clients;
    for (;;) {
        // Built anew each round, as clients come and go: the pipe is at 0, the listener at 1 and
        // the clients from 2 on.
        std::vector<pollfd> watched{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const auto& [fd, client] : clients)
            watched.push_back({fd, POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[0].revents != 0)
            break;
        if (watched[1].revents & POLLIN) {
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            // Creates an empty Client for the descriptor; it is first polled in the next round.
            if (fd >= 0)
                clients[fd];
        }
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (watched[i].revents == 0)
                continue;
            const int fd = watched[i].fd;
            char bytes[4096];
            const ssize_t got = ::read(fd, bytes, sizeof bytes);
            if (got <= 0) {
                close(fd);
                // The system reuses descriptor numbers, so a state left here would make a later
                // connection look already authenticated. The loop runs over watched, so erasing
                // from the map does not disturb it.
                clients.erase(fd);
                continue;
            }
            // Read and dropped, so that the client never blocks on a full socket.
            if (answers_ == Answers::HelloOnly && !clients[fd].helloAnswered) {
                clients[fd].received.append(bytes, got);
                answer(fd, clients[fd]);
            }
        }
    }
    for (const auto& [fd, client] : clients)
        close(fd);
}
