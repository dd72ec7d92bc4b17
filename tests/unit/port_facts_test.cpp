// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the person who built the receiver: the kernel's word on the ports,
// the warnings it leads to on the direct way, and a byte as pin levels.
#include "FakeSystemCalls.h"
#include "ParportFacts.h"
#include "PinLevels.h"
#include "Text.h"

#include <QTranslator>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One row gives the fake kernel files and the warnings expected from them. Fragments are enough
// because they are matched as substrings, but their count and order must be exact.
struct KernelCase {
    const char* name;
    std::map<std::string, std::string> files;
    std::vector<std::string> warnings; // a part of each warning on the direct way, in order
};

class KernelFacts : public ::testing::TestWithParam<KernelCase> {};

// Builds the two files of one port, keyed by full path, so ports with different names can be
// merged without their keys colliding. The texts go in raw, with tab and newline, and the code
// under test has to parse them.
std::map<std::string, std::string> port(const std::string& name, const std::string& base,
                                        const std::string& modes) {
    const std::string folder = "/proc/sys/dev/parport/" + name;
    return {{folder + "/base-addr", base}, {folder + "/modes", modes}};
}

// The left map is taken by value, so adding to it leaves a shared constant such as ModuleSettings
// unchanged.
std::map<std::string, std::string> operator+(std::map<std::string, std::string> a,
                                             const std::map<std::string, std::string>& b) {
    // insert keeps an entry whose key is already there: if both sides held the same path, the left
    // text would win silently.
    a.insert(b.begin(), b.end());
    return a;
}

// A setting that belongs to no port. Alone it must lead to the "knows no parallel port" warning,
// while no files at all must lead to none.
const std::map<std::string, std::string> ModuleSettings{
    {"/proc/sys/dev/parport/default/timeslice", "200\n"}};

TEST_P(KernelFacts, GiveTheWarningsOfTheDirectWayAndNoneOnTheOthers) {
    FakeSystemCalls calls;
    calls.files = GetParam().files;
    const auto ports = io::KernelParports(calls);
    const std::vector<std::string> warnings = io::PortWarnings(io::PortWay::Direct, ports);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(warnings.size(), GetParam().warnings.size()) << ::testing::PrintToString(warnings);
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_THAT(warnings[i], HasSubstr(GetParam().warnings[i]));
    EXPECT_THAT(io::PortWarnings(io::PortWay::Parport, ports), IsEmpty());
    EXPECT_THAT(io::PortWarnings(io::PortWay::Simulated, ports), IsEmpty());
    // The notice must be empty exactly when there is nothing to warn about.
    EXPECT_EQ(io::WarningNotice(warnings).empty(), warnings.empty());
}

// Bidirectional data lines matter here for the port at 888: in OnBoardAndACard the card at 53264
// has TRISTATE, yet nothing is expected because parport0 is at 888 without it. In CardFirst
// parport10 holds 888, but parport0 is the card, so the device option is expected.
INSTANTIATE_TEST_SUITE_P(
    Port, KernelFacts,
    ::testing::Values(
        KernelCase{"NoParportModule", {}, {}},
        KernelCase{"NoPortKnown", ModuleSettings, {"The kernel knows no parallel port"}},
        KernelCase{"OnBoardSpp", ModuleSettings + port("parport0", "888\t1912\n", "PCSPP\n"), {}},
        KernelCase{"OnBoardBidirectional",
                   port("parport0", "888\t1912\n", "PCSPP,TRISTATE,EPP\n"),
                   {"parport0 at 0x378 (888) can turn its data lines into inputs (modes "
                    "PCSPP,TRISTATE,EPP)"}},
        KernelCase{"OnlyAPcieCard",
                   port("parport0", "53264\t53256\n", "PCSPP,TRISTATE,COMPAT,ECP\n"),
                   {
                       "parport0, is at 0xD010 (53264), not at 0x378 (888)",
                   }},
        KernelCase{"OnBoardAndACard",
                   port("parport1", "53264\t53256\n", "PCSPP,TRISTATE\n") +
                       port("parport0", "888\t1912\n", "PCSPP\n"),
                   {}},
        KernelCase{"CardFirst",
                   port("parport0", "53264\t53256\n", "PCSPP\n") +
                       port("parport10", "888\t1912\n", "PCSPP\n"),
                   {"--device /dev/parport0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KernelFacts, AreReadAsTheKernelWordsThem) {
    FakeSystemCalls calls;
    // parport1 is written first, yet parport0 is expected at index 0: the map sorts by path.
    calls.files = port("parport1", "53264\t53256\n", "PCSPP,TRISTATE\n") +
                  port("parport0", "888\t1912\n", "PCSPP\n") + ModuleSettings;
    const auto ports = io::KernelParports(calls);
    ASSERT_TRUE(ports);
    // ModuleSettings must not count as a third port.
    ASSERT_EQ(ports->size(), 2u);
    EXPECT_EQ(ports->at(0).name, "parport0");
    // The text holds "888\t1912\n"; the first number is the base.
    EXPECT_EQ(ports->at(0).base, 888u);
    EXPECT_EQ(ports->at(1).modes, "PCSPP,TRISTATE");
    EXPECT_EQ(ports->at(1).device, "/dev/parport1");
    // With no files set the result itself is false, which is distinct from a list without ports.
    EXPECT_FALSE(io::KernelParports(*std::make_unique<FakeSystemCalls>()));
}

// The port layer's words in Russian, as the program loads them.
QTranslator russian;
std::string inRussian(const char* context, const char* source) {
    const QString text = russian.translate(context, source);
    // A text without a translation comes back in its source language instead of empty.
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

TEST(KernelFacts, WarnInTheUsersLanguage) {
    // Without the catalogue inRussian would return the source texts, so the test stops here.
    ASSERT_TRUE(russian.load(QStringLiteral(":/i18n/dorvikel_ru.qm")));
    FakeSystemCalls calls;
    calls.files = port("parport0", "53264\t53256\n", "PCSPP\n");
    // Called at once, so that the translation is in force just while the warnings are made and
    // ends before the checks.
    const auto warnings = [&calls] {
        const io::ScopedTranslation useRussian(inRussian);
        return io::PortWarnings(io::PortWay::Direct, io::KernelParports(calls));
    }();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("0xD010 (53264)"));
    EXPECT_THAT(warnings[0], HasSubstr("--device /dev/parport0"));
    // Proves the catalogue was used; the number and option checked above would also match
    // untranslated text.
    EXPECT_THAT(warnings[0], HasSubstr("параллельный порт"));
}

struct PinCase {
    // Wider than a port number, so that 888 + 65536 and -1 can be passed.
    int port;
    int byte;
    const char* text;
};

class Pins : public ::testing::TestWithParam<PinCase> {};

TEST_P(Pins, NameEachLineWithItsLevelAfterThePortsInversions) {
    EXPECT_EQ(io::PinLevels(GetParam().port, static_cast<std::uint8_t>(GetParam().byte)),
              GetParam().text);
}

// For 890, 0x3A ends in 1010: bit 0 clear gives pin 1 high, bit 1 set gives pin 14 low, bit 2
// clear gives pin 16 low as it is not inverted, and bit 3 set gives pin 17 low. For 889 the low
// three bits name no pin, though 0x87 sets them. 888 + 65536 reads as 888, and other ports give
// just hex and binary.
INSTANTIATE_TEST_SUITE_P(
    Port, Pins,
    ::testing::Values(
        PinCase{888, 58,
                "0x3A = 0011 1010: pin 2 D0 low, pin 3 D1 high, pin 4 D2 low, pin 5 D3 high, "
                "pin 6 D4 high, pin 7 D5 high, pin 8 D6 low, pin 9 D7 low"},
        // BUSY reads inverted: bit 7 clear is a high pin.
        PinCase{889, 0x78,
                "0x78 = 0111 1000: pin 11 BUSY high, pin 10 nACK high, pin 12 PAPER-OUT high, "
                "pin 13 SELECT high, pin 15 nERROR high"},
        PinCase{889, 0x87,
                "0x87 = 1000 0111: pin 11 BUSY low, pin 10 nACK low, pin 12 PAPER-OUT low, "
                "pin 13 SELECT low, pin 15 nERROR low"},
        // Power on: nStrobe, nAutoFeed and nSelectIn are inverted by the port.
        PinCase{890, 0x3A,
                "0x3A = 0011 1010: pin 1 nSTROBE high, pin 14 nAUTOFEED low, pin 16 nINIT low, "
                "pin 17 nSELECTIN low"},
        PinCase{890, 0x3B,
                "0x3B = 0011 1011: pin 1 nSTROBE low, pin 14 nAUTOFEED low, pin 16 nINIT low, "
                "pin 17 nSELECTIN low"},
        PinCase{890, 0x32,
                "0x32 = 0011 0010: pin 1 nSTROBE high, pin 14 nAUTOFEED low, pin 16 nINIT low, "
                "pin 17 nSELECTIN high"},
        PinCase{888 + 65536, 1,
                "0x01 = 0000 0001: pin 2 D0 high, pin 3 D1 low, pin 4 D2 low, "
                "pin 5 D3 low, pin 6 D4 low, pin 7 D5 low, pin 8 D6 low, pin 9 "
                "D7 low"},
        PinCase{0x64, 0x1C, "0x1C = 0001 1100"}, PinCase{-1, 255, "0xFF = 1111 1111"}));

} // namespace
