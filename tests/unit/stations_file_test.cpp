// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's station list file: read strictly (a fault names the file, the line and what is
// wrong, and leaves no list at all), written whole or not at all.
#include "QtPrinters.h"
#include "StationFile.h"
#include "StationNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using userfiles::ParseStationFile;
using userfiles::ReadStationFile;
using userfiles::StationTable;

// Compares the table and the fault that come back from station lists given as bytes or as real
// files. Parsing takes the text itself and uses this path only to begin a fault, so nothing has to
// exist there. The parameterized cases hold texts that must be refused, and the plain tests cover
// accepted text, things on disk that are no list, and a round trip through the writer. Tests that
// touch the disk work in their own temporary folder.
const QString Path = QStringLiteral("/home/user/.config/dorvikel/stations");

// The code wraps at 256 and so stays in range for a large count, while the name carries the full
// number and never repeats. That leaves the number of stations as the only possible fault: the
// last line of 101 is "101 Station 101".
QByteArray manyStations(int count) {
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += QByteArray::number(i % 256) + " Station " + QByteArray::number(i) + '\n';
    return text;
}

// The first field becomes the test's name, so it must be unique in the suite and made of
// characters allowed in an identifier.
struct BadFile {
    const char* what;
    QByteArray text;
    QString fault; // after the path
};

class BadStationFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadStationFile, NamesTheFileTheLineAndTheFaultAndGivesNoList) {
    const userfiles::StationFileReading reading = ParseStationFile(GetParam().text, Path);
    EXPECT_FALSE(reading.table.has_value());
    EXPECT_EQ(reading.fault, Path + GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    StationFile, BadStationFile,
    ::testing::Values(
        BadFile{"CodeAbove255", "10 Хит FM\n300 Радио\n",
                ", line 2: the code 300 is outside 0 to 255"},
        BadFile{"CodeOfManyDigits", "00000010 A\n",
                ", line 1: the code 00000010 is outside 0 to 255"},
        BadFile{"NegativeCode", "# mine\n-1 A\n",
                ", line 2: '-1' is not a tuning code: a line starts with a code from 0 to 255"},
        BadFile{
            "NameFirst", "Классик 58\n",
            ", line 1: 'Классик' is not a tuning code: a line starts with a code from 0 to 255"},
        BadFile{"HexCode", "0x3A A\n",
                ", line 1: '0x3A' is not a tuning code: a line starts with a code from 0 to 255"},
        BadFile{"CodeWithoutName", "10 A\n58   \n",
                ", line 2: the code 58 has no station's name after it"},
        BadFile{"SameNameOtherCase", "10 Jazz FM\n\n23 JAZZ fm\n",
                ", line 3: a station named 'Jazz FM' is already in the list"},
        BadFile{"SameCyrillicNameOtherCase", "10 Классик\n23 КЛАССИК\n",
                ", line 2: a station named 'Классик' is already in the list"},
        BadFile{"NotUtf8", "10 A\n23 \xcf\xf0\xe8\xec\xe5\xf0\n",
                ", line 2: the text is not UTF-8"},
        BadFile{"NameTooLong", "10 " + QByteArray(41, 'x') + "\n",
                ", line 1: the name is 41 characters long; at most 40 are allowed"},
        BadFile{"ControlCharacter", "10 A\x1b[31mB\n",
                ", line 1: the name holds a control character (U+001B)"},
        BadFile{"DirectionOverride",
                "10 A\xe2\x80\xae"
                "B\n",
                ", line 1: the name holds a control character (U+202E)"},
        BadFile{"TooMany", manyStations(101), ", line 101: more than 100 stations"},
        BadFile{"Empty", "", ": the file names no station"},
        BadFile{"OnlyComments", "# nothing yet\n\n   \n", ": the file names no station"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StationFile, ReadsCodesAndNamesInTheFilesOrder) {
    // The text opens with a UTF-8 byte order mark, mixes tabs, spaces and both line endings, and
    // ends without a newline. A # starts a comment only at the beginning of a line, so "Классик
    // #1" keeps its own.
    const QByteArray text = "\xEF\xBB\xBF# my receiver, Tver\n"
                            "\n"
                            "  0\tLowest\r\n"
                            "255   Highest of all  \n"
                            "   # an indented comment\n"
                            "58 Классик #1\n"
                            "58 <b>Same code</b>\n"
                            "17 " +
                            QByteArray(40, 'x');
    const userfiles::StationFileReading reading = ParseStationFile(text, Path);
    EXPECT_EQ(reading.fault, QString());
    // Entries are name first, then code, the reverse of the file. Code 58 may occur twice because
    // only names have to differ, and the last name has exactly the 40 characters allowed.
    EXPECT_EQ(reading.table, (StationTable{{"Lowest", 0},
                                           {"Highest of all", 255},
                                           {"Классик #1", 58},
                                           {"<b>Same code</b>", 58},
                                           {QString(40, u'x'), 17}}));
    // The largest list allowed; the TooMany case has one station more.
    EXPECT_TRUE(ParseStationFile(manyStations(100), Path).table.has_value());
}

// A missing file is told apart from a bad one by the empty fault, since neither gives a table.
TEST(StationFile, NoFileIsNoListAndNoFault) {
    QTemporaryDir dir;
    const userfiles::StationFileReading reading = ReadStationFile(dir.filePath("stations"));
    EXPECT_FALSE(reading.table.has_value());
    EXPECT_EQ(reading.fault, QString());
}

TEST(StationFile, AFileThatCannotBeReadIsAFault) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    EXPECT_EQ(ReadStationFile(dir.filePath("folder")).fault,
              dir.filePath("folder") + ": this is a folder, not a file");
    // A socket and a device are named for what they are, never opened as a list.
    const QString socketPath = dir.filePath("socket");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, and the copy below leaves out the last byte, so the path always ends in a
    // null.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(),
                 sizeof address.sun_path - 1);
    // Binding is what creates the socket's entry in the folder; without it the read would find no
    // file at all.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(ReadStationFile(socketPath).fault,
              socketPath + ": this is a socket, not a file: put a plain text file here");
    ::close(socket);
    EXPECT_EQ(ReadStationFile("/dev/null").fault,
              "/dev/null: this is a device, not a file: put a plain text file here");
    QFile large(dir.filePath("large"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte over the limit, 65537 in all. The content is a single comment, so the fault
    // expected below must come from the size and not from the lack of stations.
    large.write(QByteArray(64 * 1024 + 1, '#'));
    // Closing flushes what is still buffered, so the file has its full size before it is read.
    large.close();
    EXPECT_EQ(ReadStationFile(large.fileName()).fault,
              large.fileName() + ": the file is larger than 64 KiB, which no station list is");
}

TEST(StationFile, WhatIsWrittenReadsBackAsTheSameList) {
    QTemporaryDir dir;
    // None of these folders exists yet, so writing has to create them.
    const QString path = dir.filePath("made/on/demand/stations");
    const StationTable table{{"Хит FM", 10}, {"  <i>Jazz</i> & Blues", 0}, {"Last", 255}};
    // An empty result means the write succeeded; the comparison below is pointless without the
    // file.
    ASSERT_EQ(userfiles::WriteStationFile(path, table), std::nullopt);
    // The spaces that led the second name are gone, since any run of blanks may separate a code
    // from its name; those inside the name stay.
    const StationTable trimmed{{"Хит FM", 10}, {"<i>Jazz</i> & Blues", 0}, {"Last", 255}};
    EXPECT_EQ(ReadStationFile(path).table, trimmed);
}

} // namespace
