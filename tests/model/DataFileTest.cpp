/*
 * Tests how DataFile reads and writes the 370 data file. It checks the golden layout, round trips,
 * and which sections a failed read has already loaded. It also checks Windows-1252 text and saves
 * refused when a value would not read back. Path trimming, permissions, replacement of an existing
 * file and error codes are covered too. The DataFileTest fixture provides a TempFolder. kSections
 * flattens each of the 17 sections, in file order, to one string, so a failed read can be checked
 * section by section against the defaults and against the earlier model. Some tests use POSIX
 * permissions, file size limits and signals.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "model/CodePage.h"
#include "model/Config.h"
#include "model/DataFile.h"
#include "support/FileSizeLimit.h"

using namespace model;
using namespace model_test;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Joins the eight fields with commas in the order the tone line holds them; after a read it must
// equal the stored line.
std::string CourtesyLineOf(const CourtesyTone& t) {
    return t.Tone1 + "," + t.Len1 + "," + t.Delay1 + "," + t.Tone2 + "," + t.Len2 + "," + t.Delay2 +
           "," + t.Tone3 + "," + t.Len3;
}

class DataFileTest : public ::testing::Test {
protected:
    // Reads `bytes` as a data file into `config`.
    bool ReadFileOf(Config& config, const std::string& bytes) {
        // Always the same file name, so each call overwrites the previous input.
        WriteBytes(folder / "in.370", bytes);
        return ReadDataFile(config, (folder / "in.370").string());
    }

    // The golden file with `edit` applied to its lines.
    static std::string EditedGolden(const std::function<void(std::vector<std::string>&)>& edit) {
        auto lines = SplitLines(GoldenDefaults());
        edit(lines);
        return JoinLines(lines);
    }

    TempFolder folder;
};

TEST_F(DataFileTest, GoldenFileHasTheFixedLayout) {
    const std::string golden = GoldenDefaults();
    const auto lines = SplitLines(golden);
    // 281 lines: the end line at 278 is followed by two empty lines. That gives its 19 characters
    // plus three CR LF pairs, 19 + 6 = 25 bytes.
    ASSERT_EQ(lines.size(), 281u);
    EXPECT_EQ(golden.substr(golden.size() - 25), "<--End Data File-->\r\n\r\n\r\n");
    EXPECT_EQ(lines[0], "<--DAD-370 Data File-->");
    const std::pair<int, const char*> headers[] = {
        {1, "[ZONES]"},      {10, "[UNLOCK]"},       {13, "[CODES]"},
        {23, "[LTIMERS]"},   {36, "[STIMERS]"},      {43, "[CWID]"},
        {45, "[MUTEFREQ]"},  {47, "[CWFREQ]"},       {49, "[CWSPEED]"},
        {51, "[CTONES]"},    {60, "[MESSAGES]"},     {81, "[EMACROS]"},
        {132, "[UMCODES]"},  {173, "[UMACROS]"},     {214, "[SCHEDULER]"},
        {235, "[UMACROID]"}, {276, "[FORCEDENTRY]"}, {278, "<--End Data File-->"}};
    for (const auto& [line, text] : headers)
        EXPECT_EQ(lines[line], text) << "line " << line;
    for (int n = 82; n <= 213; ++n) {
        if (n < 132 || n > 173) {
            EXPECT_EQ(lines[n].size(), 81u) << "macro line " << n;
        }
    }
    for (int n = 215; n <= 234; ++n)
        EXPECT_EQ(lines[n], "0,00,00,00,00,00") << "scheduler line " << n;
}

TEST_F(DataFileTest, FactoryDefaultsAreWrittenAsTheGoldenFile) {
    Config c = DefaultModel();
    // The file carries the tone lines; a record not yet joined into its line is not saved.
    c.CourtesyTones[0].Tone1 = "32";
    ASSERT_TRUE(WriteDataFile(c, (folder / "defaults.370").string()));
    EXPECT_EQ(ReadBytes(folder / "defaults.370"), GoldenDefaults());
    // A single entry shows the save left no extra file behind.
    EXPECT_EQ(folder.Entries(), Names{"defaults.370"});
}

TEST_F(DataFileTest, GoldenFileReadsBackAsTheDefaults) {
    Config c;
    ASSERT_TRUE(ReadFileOf(c, GoldenDefaults()));
    EXPECT_EQ(c, DefaultModel());
    // The reader fills both the lines and their split records.
    for (int k = 0; k < kCourtesyTones; ++k)
        EXPECT_EQ(CourtesyLineOf(c.CourtesyTones[k]), c.CourtesyToneLines[k]) << "tone " << k;
}

// The sections in file order, each seen as one text so that a test can tell
// whether the read replaced it.
std::string Flat(const auto& texts) {
    std::string s;
    for (const std::string& t : texts)
        s += t + "|";
    return s;
}

std::string FlatMacros(const auto& macros) {
    std::string s;
    for (const auto& m : macros)
        s += (m.Enabled ? "1:" : "0:") + Flat(m.Steps);
    return s;
}

std::string FlatTones(const Config& c) {
    std::string s = Flat(c.CourtesyToneLines);
    for (const auto& t : c.CourtesyTones)
        s += CourtesyLineOf(t) + "|";
    return s;
}

std::string FlatCodes(const Config& c) {
    std::string s;
    for (const auto& m : c.UserMacros)
        s += m.Code + "|";
    return s;
}

using Section = std::string (*)(const Config&);
// Must list the sections in file order: the case table's "loaded" counts index into it, and
// kScheduler is the position of ScheduleLines.
const Section kSections[] = {
    [](const Config& c) { return Flat(c.ZoneBits); },
    [](const Config& c) { return Flat(c.UnlockCodes); },
    [](const Config& c) { return Flat(c.ControlCodes); },
    [](const Config& c) { return Flat(c.LongTimers); },
    [](const Config& c) { return Flat(c.ShortTimers); },
    [](const Config& c) { return c.CWId; },
    [](const Config& c) { return c.MuteFreq; },
    [](const Config& c) { return c.CWFreq; },
    [](const Config& c) { return c.CWSpeed; },
    FlatTones,
    [](const Config& c) { return Flat(c.MessageLines); },
    [](const Config& c) { return FlatMacros(c.EventMacros); },
    FlatCodes,
    [](const Config& c) { return FlatMacros(c.UserMacros); },
    [](const Config& c) { return Flat(c.ScheduleLines); },
    [](const Config& c) { return Flat(c.UserMacroIds); },
    [](const Config& c) { return c.ForcedEntry; },
};
constexpr int kAllSections = 17;
constexpr int kScheduler = 14;
constexpr int kNothing = -1;  // failed at or before the banner: the model is untouched

using LineEdit = std::function<void(std::vector<std::string>&)>;

// A failed read keeps the sections read before the failure. The macro sections are kept only
// whole, while the scheduler also keeps the entries before a bad one.
TEST_F(DataFileTest, ReaderFailuresLoadTheSectionsBeforeTheFailingOne) {
    const std::string golden = GoldenDefaults();
    const auto lines = [](LineEdit edit) { return EditedGolden(edit); };
    const auto endedBy = [&](const std::string& lineEnd) {
        std::string bytes;
        for (const auto& line : SplitLines(golden))
            bytes += line + lineEnd;
        return bytes;
    };
    const auto sized = [&](std::size_t size) {
        // Line 279 is past the end line and ignored, so only the size matters.
        return lines([&](auto& l) { l[279] = std::string(size - golden.size(), 'x'); });
    };
    const struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        int loaded;             // sections 0 to loaded-1 come from the file
        int schedulerLoaded{};  // entries from the file when the scheduler fails
        // Ten fields, with exists defaulting to true, so a short row means the file is present.
        bool exists = true;
    } cases[] = {
        {"missing file", "", false, kNothing, 0, false},
        {"empty file", "", false, kNothing},
        {"banner in other case", lines([](auto& l) { l[0] = "<--dad-370 Data File-->"; }), false,
         kNothing},
        {"banner with trailing blank", lines([](auto& l) { l[0] += " "; }), false, kNothing},
        {"banner with leading blank", lines([](auto& l) { l[0] = " " + l[0]; }), false, kNothing},
        {"banner of another model", lines([](auto& l) { l[0] = "<--VAZ370 Data File-->"; }), false,
         kNothing},
        {"lines ended by LF alone", endedBy("\n"), false, kNothing},
        {"lines ended by CR alone", endedBy("\r"), true, kAllSections},
        {"301 lines", lines([](auto& l) { l.resize(301); }), false, kNothing},
        {"300 lines", lines([](auto& l) { l.resize(300); }), true, kAllSections},
        {"32,768 bytes", sized(32768), false, kNothing},
        {"32,767 bytes", sized(32767), true, kAllSections},
        {"extra zone line moves [UNLOCK]",
         lines([](auto& l) { l.insert(l.begin() + 10, "00000000"); }), false, 1},
        {"extra control code moves [LTIMERS]",
         lines([](auto& l) { l.insert(l.begin() + 23, "123"); }), false, 3},
        {"event macro line of 80", lines([](auto& l) { l[82 + 7].pop_back(); }), false, 11},
        {"event macro line of 82", lines([](auto& l) { l[82 + 49] += "0"; }), false, 11},
        {"user macro line of 82", lines([](auto& l) { l[174 + 3] += "0"; }), false, 13},
        {"scheduler line of 15 at entry 5", lines([](auto& l) { l[215 + 5].pop_back(); }), false,
         kScheduler, 5},
        {"scheduler line of 17 at entry 0", lines([](auto& l) { l[215] += "0"; }), false,
         kScheduler, 0},
        {"[FORCEDENTRY] in lower case", lines([](auto& l) { l[276] = "[forcedentry]"; }), false,
         16},
        {"end line changed", lines([](auto& l) { l[278] += " "; }), false, kAllSections},
        {"end line missing", lines([](auto& l) { l.resize(278); }), false, kAllSections},
        {"end line without line end", golden.substr(0, golden.size() - 6), true, kAllSections},
    };

    const Config earlier = EarlierModel();
    const Config defaults = DefaultModel();
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        Config c = earlier;
        const auto path = folder / "case.370";
        fs::remove(path);
        if (t.exists)
            WriteBytes(path, t.bytes);
        EXPECT_EQ(ReadDataFile(c, path.string()), t.ok);
        // Banner, line-end, line-count and size failures all stop the read before anything is
        // stored.
        if (t.loaded == kNothing) {
            EXPECT_EQ(c, earlier);
            continue;
        }
        // Past the banner, the header is always set, whatever fails later.
        EXPECT_EQ(c.DataHeader, kDataFileBanner);
        for (int s = 0; s < kAllSections; ++s) {
            // For the scheduler, entries before the bad one come from the file and the rest keep
            // the earlier values; the "entry 5" case keeps five.
            if (s == t.loaded && s == kScheduler) {
                for (int k = 0; k < kScheduleEntries; ++k)
                    EXPECT_EQ(c.ScheduleLines[k],
                              (k < t.schedulerLoaded ? defaults : earlier).ScheduleLines[k])
                        << "scheduler entry " << k;
                continue;
            }
            // Sections from the failing one on must still hold the earlier model's values.
            EXPECT_EQ(kSections[s](c), kSections[s](s < t.loaded ? defaults : earlier))
                << "section " << s;
        }
        // A successful read must reproduce the defaults in full, including fields kSections does
        // not cover.
        if (t.ok) {
            EXPECT_EQ(c, defaults);
        }
    }
}

TEST_F(DataFileTest, MacroFlagsAndStepsAreTakenAsTheyStand) {
    const std::string file = EditedGolden([](auto& l) {
        l[82][0] = 'x';      // event macro 1, factory "0"
        l[82 + 4][0] = 'Y';  // event macro 5, factory "1"
        l[174][0] = ' ';     // user macro 1
        l[82 + 1].replace(2, 4, "ab c");
        l[133] = "12#*";  // user macro 1's code, read before its macro line
    });
    // A flag of '1' sets and '0' clears; any other character leaves the flag as the model already
    // had it. So the 'x', 'Y' and ' ' flags read as set here.
    Config wasSet = EarlierModel();
    ASSERT_TRUE(ReadFileOf(wasSet, file));
    EXPECT_TRUE(wasSet.EventMacros[0].Enabled);
    EXPECT_TRUE(wasSet.EventMacros[4].Enabled);
    EXPECT_TRUE(wasSet.UserMacros[0].Enabled);
    EXPECT_FALSE(wasSet.UserMacros[1].Enabled);
    // Steps are not checked or fixed on reading: "ab c" is kept as written.
    EXPECT_EQ(wasSet.EventMacros[1].Steps[0], "ab c");
    EXPECT_EQ(wasSet.UserMacros[0].Code, "12#*");

    // With the same file, the odd flags leave a default model's cleared flags cleared, while event
    // macro 6's factory "1" still sets.
    Config wasClear;
    ASSERT_TRUE(ReadFileOf(wasClear, file));
    EXPECT_FALSE(wasClear.EventMacros[0].Enabled);
    EXPECT_FALSE(wasClear.EventMacros[4].Enabled);
    EXPECT_TRUE(wasClear.EventMacros[5].Enabled);
}

TEST_F(DataFileTest, CourtesyToneFieldsAreSlicedByPosition) {
    Config c = EarlierModel();
    ASSERT_TRUE(ReadFileOf(c, EditedGolden([](auto& l) {
                               // Fields are taken from fixed positions: characters 0-1, then 3-4,
                               // and so on. A short line fills only the fields it reaches and
                               // leaves the others empty.
                               l[52 + 2] = "12,34";
                               l[52 + 3] = "1";
                               l[52 + 4] =
                                   "01x02y03z04w05v06u07t08";  // the separators are not examined
                               l[52 + 5] =
                                   "\xE9"
                                   "1,02";  // positions count the file's characters
                           })));
    EXPECT_EQ(c.CourtesyTones[2], (CourtesyTone{"12", "34", "", "", "", "", "", ""}));
    EXPECT_EQ(c.CourtesyTones[3], (CourtesyTone{"1", "", "", "", "", "", "", ""}));
    EXPECT_EQ(c.CourtesyTones[4], (CourtesyTone{"01", "02", "03", "04", "05", "06", "07", "08"}));
    EXPECT_EQ(c.CourtesyTones[5], (CourtesyTone{"é1", "02", "", "", "", "", "", ""}));
    // The line itself is stored as read, decoded from the code page.
    EXPECT_EQ(c.CourtesyToneLines[5], "é1,02");
}

TEST_F(DataFileTest, TextIsStoredInWindows1252) {
    Config c = DefaultModel();
    c.CWId = "€Ÿ";
    c.UserMacroIds[0] = "Café é";
    c.UserMacroIds[1] = "?x";            // a question mark of its own is kept
    c.EventMacros[0].Steps[0] = "é123";  // one character per byte keeps the line at 81
    ASSERT_TRUE(WriteDataFile(c, (folder / "text.370").string()));

    const auto lines = SplitLines(ReadBytes(folder / "text.370"));
    EXPECT_EQ(lines[44], "\x80\x9F");
    EXPECT_EQ(lines[236], "Caf\xE9 \xE9");
    EXPECT_EQ(lines[237], "?x");

    Config back;
    ASSERT_TRUE(ReadDataFile(back, (folder / "text.370").string()));
    // Everything written reads back unchanged.
    EXPECT_EQ(back, c);
}

// Every text the file carries, by the name a refused save gives it.
const struct TextField {
    // The name a refused save reports for the value, such as "ZoneBits(2)". There is one entry per
    // section, in the order of kSections.
    const char* name;
    std::string& (*of)(Config&);
} kTextFields[] = {
    {"ZoneBits(2)", [](Config& c) -> std::string& { return c.ZoneBits[2]; }},
    {"UnlockCodes(1)", [](Config& c) -> std::string& { return c.UnlockCodes[1]; }},
    {"ControlCodes(8)", [](Config& c) -> std::string& { return c.ControlCodes[8]; }},
    {"LongTimers(0)", [](Config& c) -> std::string& { return c.LongTimers[0]; }},
    {"ShortTimers(5)", [](Config& c) -> std::string& { return c.ShortTimers[5]; }},
    {"CWId", [](Config& c) -> std::string& { return c.CWId; }},
    {"MuteFreq", [](Config& c) -> std::string& { return c.MuteFreq; }},
    {"CWFreq", [](Config& c) -> std::string& { return c.CWFreq; }},
    {"CWSpeed", [](Config& c) -> std::string& { return c.CWSpeed; }},
    {"CourtesyToneLines(4)", [](Config& c) -> std::string& { return c.CourtesyToneLines[4]; }},
    {"MessageLines(19)", [](Config& c) -> std::string& { return c.MessageLines[19]; }},
    {"EventMacros(7).Steps(15)",
     [](Config& c) -> std::string& { return c.EventMacros[7].Steps[15]; }},
    {"UserMacros(39).Code", [](Config& c) -> std::string& { return c.UserMacros[39].Code; }},
    {"UserMacros(0).Steps(3)", [](Config& c) -> std::string& { return c.UserMacros[0].Steps[3]; }},
    {"ScheduleLines(11)", [](Config& c) -> std::string& { return c.ScheduleLines[11]; }},
    {"UserMacroIds(3)", [](Config& c) -> std::string& { return c.UserMacroIds[3]; }},
    {"ForcedEntry", [](Config& c) -> std::string& { return c.ForcedEntry; }},
};

// A lone LF is part of a line and reads back; a CR ends one, and a character the
// code page lacks would come back as "?". Either refuses the save, which names
// the value and leaves the previous file as it was.
TEST_F(DataFileTest, ASaveIsRefusedUnlessEveryTextReadsBack) {
    const struct {
        const char* name;
        std::string text;
        bool readsBack;
    } inserts[] = {
        {"CR LF", "\r\n", false},
        {"LF", "\n", true},
        {"CR", "\r", false},
        {"Omega", "\xCE\xA9", false},
        {"CJK", "\xE6\x97\xA5", false},
        {"invalid UTF-8", "\xFF", false},
    };
    const auto target = folder / "previous.370";
    for (const auto& field : kTextFields) {
        for (const auto& insert : inserts) {
            SCOPED_TRACE(std::string(field.name) + " with " + insert.name);
            // The previous file is rewritten each time, so a refused save can be checked to leave
            // it byte for byte.
            WriteBytes(target, GoldenDefaults());
            Config c = DefaultModel();
            // Over the value's first characters, so its length stays where it can.
            std::string& value = field.of(c);
            // Drops as many characters as were inserted, so fixed-width values such as
            // four-character steps keep their length. The inserted text is then the only reason
            // for a refusal.
            value = insert.text + Utf8Mid(value, Utf8Length(insert.text));

            // Set beforehand, so the test sees that a successful save clears it.
            std::string notReadBack = "stale";
            const bool saved = WriteDataFile(c, target.string(), &notReadBack);
            EXPECT_EQ(saved, insert.readsBack);
            EXPECT_EQ(folder.Entries(), Names{"previous.370"});
            if (saved) {
                EXPECT_EQ(notReadBack, "");
                Config back;
                ASSERT_TRUE(ReadDataFile(back, target.string()));
                // The reader splits these from the lines, and they were not updated when the line
                // was edited.
                back.CourtesyTones = c.CourtesyTones;  // split from the lines, not stored
                EXPECT_EQ(back, c);
            } else {
                EXPECT_EQ(notReadBack, field.name);
                EXPECT_EQ(ReadBytes(target), GoldenDefaults());
            }
        }
    }
}

TEST_F(DataFileTest, ASaveThatFailsAReadCheckNamesWhereTheReadStops) {
    Config c = DefaultModel();
    EditorCopies copies;
    BlankData(c, copies);  // every value empty reads back, but a macro line of empty steps is short
    std::string notReadBack;
    EXPECT_FALSE(WriteDataFile(c, (folder / "blank.370").string(), &notReadBack));
    // A read-check failure names the section header where the read stopped, not a field.
    EXPECT_EQ(notReadBack, "[EMACROS]");
    EXPECT_TRUE(folder.Entries().empty());

    c = DefaultModel();
    c.ScheduleLines[0] += "0";
    EXPECT_FALSE(WriteDataFile(c, (folder / "long.370").string(), &notReadBack));
    EXPECT_EQ(notReadBack, "ScheduleLines(0)");

    // A file the reader takes, with lone CRs, can grow past what it reads once
    // every line ends in CR LF.
    auto lines = SplitLines(GoldenDefaults());
    // Emptied first to measure the rest of the file, then filled to make it exactly 32767 bytes.
    lines[236].clear();
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r";
    lines[236] = std::string(32767 - bytes.size(), 'x');
    bytes.clear();
    for (const auto& line : lines)
        bytes += line + "\r";
    ASSERT_EQ(bytes.size(), 32767u);
    c = Config();
    ASSERT_TRUE(ReadFileOf(c, bytes));
    WriteBytes(folder / "grown.370", bytes);
    // Written with CR LF, each line gains a byte and the file passes 32767, so the save is refused
    // and the old file stays as it was.
    EXPECT_FALSE(WriteDataFile(c, (folder / "grown.370").string(), &notReadBack));
    EXPECT_EQ(notReadBack, "its length of more than 32767 bytes");
    EXPECT_EQ(ReadBytes(folder / "grown.370"), bytes);
}

TEST_F(DataFileTest, EveryByteSurvivesReadAndWrite) {
    std::string all;
    for (int b = 0x20; b < 0x100; ++b)
        all += static_cast<char>(b);
    const std::string file = EditedGolden([&](auto& l) { l[236] = all; });
    Config c;
    ASSERT_TRUE(ReadFileOf(c, file));
    ASSERT_TRUE(WriteDataFile(c, (folder / "out.370").string()));
    // Read and written back, the file must be identical byte for byte.
    EXPECT_EQ(ReadBytes(folder / "out.370"), file);
}

TEST_F(DataFileTest, PathIsTrimmedOfBlanksAndEmptyPathWritesNothing) {
    const Config c = DefaultModel();
    EXPECT_FALSE(WriteDataFile(c, ""));
    // A path of blanks alone counts as empty.
    EXPECT_FALSE(WriteDataFile(c, "   "));
    EXPECT_TRUE(folder.Entries().empty());

    ASSERT_TRUE(WriteDataFile(c, "  " + (folder / "named.370").string() + "  "));
    EXPECT_EQ(folder.Entries(), Names{"named.370"});
    EXPECT_EQ(ReadBytes(folder / "named.370"), GoldenDefaults());
}

TEST_F(DataFileTest, FileNameOfTheLongestLengthIsWritten) {
    // 255 bytes, the longest a file name may be; a two-byte letter may stand anywhere in it.
    for (const std::string& name :
         {std::string(251, 'x') + ".370",
          std::string(199, 'x') + "\xCE\xB1" + std::string(50, 'x') + ".370"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(name.size(), 255u);
        // The 255-byte limit applies to the name alone; the folder's path comes on top.
        ASSERT_TRUE(WriteDataFile(DefaultModel(), (folder / name).string()));
        EXPECT_EQ(ReadBytes(folder / name), GoldenDefaults());
        EXPECT_EQ(folder.Entries(), Names{name});
        // Removed so the next name can again be checked as the only entry.
        fs::remove(folder / name);
    }
}

TEST_F(DataFileTest, SaveReplacesAFileAndKeepsItsPermissions) {
    const auto target = folder / "old.370";
    WriteBytes(target, "previous");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteDataFile(DefaultModel(), target.string()));
    EXPECT_EQ(ReadBytes(target), GoldenDefaults());
    // Replacing the file keeps its mode bits.
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folder.Entries(), Names{"old.370"});
}

TEST_F(DataFileTest, FailedSaveKeepsThePreviousFileAndSaysWhy) {
    const auto readOnlyFile = folder / "ro.370";
    WriteBytes(readOnlyFile, "previous");
    fs::permissions(readOnlyFile, fs::perms::owner_read);
    fs::create_directory(folder / "dir.370");
    WriteBytes(folder / "plain", "in the way");
    const Names before = folder.Entries();

    const struct {
        const char* name;
        fs::path target;
        int error;
    } cases[] = {
        {"into a missing folder", folder / "missing" / "x.370", ENOENT},
        {"into a folder that is a file", folder / "plain" / "x.370", ENOTDIR},
        {"onto a folder", folder / "dir.370", EISDIR},
        {"onto a read-only file", readOnlyFile, EACCES},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        int error = -1;
        // The error out-parameter receives the system's errno for each failure.
        EXPECT_FALSE(WriteDataFile(DefaultModel(), t.target.string(), nullptr, &error));
        EXPECT_EQ(error, t.error);
        EXPECT_EQ(folder.Entries(), before);
    }
    EXPECT_EQ(ReadBytes(readOnlyFile), "previous");
    EXPECT_EQ(ReadBytes(folder / "plain"), "in the way");
    EXPECT_TRUE(fs::is_directory(folder / "dir.370"));
    EXPECT_TRUE(fs::is_empty(folder / "dir.370"));

    // A refusal of the model's own is no fault of the system's.
    Config c = DefaultModel();
    c.UserMacroIds[0] = "two\r\nlines";
    int error = -1;
    EXPECT_FALSE(WriteDataFile(c, (folder / "new.370").string(), nullptr, &error));
    // Zero marks a refusal from the model, so a caller can tell it from a system error.
    EXPECT_EQ(error, 0);
}

// Where no temporary file can be made next to it, a writable file is written in
// place; a new file cannot be made there at all, and a failure part-way through
// the write is reported.
TEST_F(DataFileTest, SaveInAFolderWithoutWriteAccessWritesTheFileInPlace) {
    // Others may search the test folder, so the user AsOrdinaryUser runs the save as can reach
    // locked.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read |
                                       fs::perms::others_exec | fs::perms::group_read |
                                       fs::perms::group_exec);
    const auto locked = folder / "locked";
    fs::create_directory(locked);
    const auto target = locked / "x.370";
    const auto full = locked / "full.370";
    const auto everyoneMayWrite = fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write;
    for (const auto& file : {target, full}) {
        WriteBytes(file, "previous");
        fs::permissions(file, everyoneMayWrite);
    }
    // The locked folder is read-only for everyone, so nothing new can be created in it, while both
    // files inside stay writable by anyone.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);

    EXPECT_TRUE(AsOrdinaryUser([&] { return WriteDataFile(DefaultModel(), target.string()); }));
    EXPECT_EQ(ReadBytes(target), GoldenDefaults());
    // Written in place, so the file keeps its own permissions.
    EXPECT_EQ(fs::status(target).permissions(), everyoneMayWrite);

    EXPECT_FALSE(AsOrdinaryUser(
        [&] { return WriteDataFile(DefaultModel(), (locked / "new.370").string()); }));

    // A file size limit below the file's size makes the write fail part-way.
    EXPECT_FALSE(AsOrdinaryUser([&] {
        // 4096 bytes is below the golden file's size. SIGXFSZ is ignored so that exceeding the
        // limit makes the write fail with EFBIG instead of ending the process.
        rlimit small{4096, 4096};
        ::signal(SIGXFSZ, SIG_IGN);
        return ::setrlimit(RLIMIT_FSIZE, &small) == 0 &&
               WriteDataFile(DefaultModel(), full.string());
    }));

    Names entries;
    for (const auto& entry : fs::directory_iterator(locked))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    // Only the two original files remain: neither save left another file in the folder.
    EXPECT_EQ(entries, (Names{"full.370", "x.370"}));
}

TEST_F(DataFileTest, SaveFailingPartWayKeepsThePreviousFile) {
    const auto target = folder / "full.370";
    WriteBytes(target, "previous");

    // A file size limit below the file's size makes the write fail part-way, as a full disk would.
    int error = 0;
    bool ok = false;
    {
        // Held only around the save, so the checks that follow are not limited.
        const testing_support::FileSizeLimit limit(4096);
        ok = WriteDataFile(DefaultModel(), target.string(), nullptr, &error);
    }

    EXPECT_FALSE(ok);
    EXPECT_EQ(error, EFBIG);
    // The part-way failure leaves the old contents in place.
    EXPECT_EQ(ReadBytes(target), "previous");
    EXPECT_EQ(folder.Entries(), Names{"full.370"});
}

}  // namespace
