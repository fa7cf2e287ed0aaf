// The per-user file on disk: permissions, damaged files and their salvage, links, and other
// writers' changes.
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "RegistryFixture.h"
#include "platform/registry/RegistryBatch.h"
#include "platform/registry/RegistryFiles.h"
#include "platform/registry/RegistryText.h"

using namespace qby::registry;

namespace {

// Adds file-level helpers to RegistryTest; userFolder(), userFile() and base() used throughout
// come from that base fixture.
class RegistryStore : public RegistryTest {
protected:
    // Keeps only the permission bits (07777 drops the file-type bits), so 0700 and 0600 compare
    // directly; lstat reports a link's own mode, not its target's, and a failed call is recorded
    // by EXPECT_EQ and yields 0 from the zeroed struct.
    static mode_t modeOf(const fs::path& path)
    {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }
    // The inode number tells a file rewritten in place from one replaced by another file; lstat
    // and the zero result on failure work as in modeOf.
    static ino_t inodeOf(const fs::path& path)
    {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info.st_ino;
    }
    // ASSERT_EQ inside a void helper returns only from the helper, so a failed save here lets the
    // calling test run on and fail in its own checks.
    void saveBothSettings()
    {
        ASSERT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "LANGUAGE", "ENGLISH"), ERROR_SUCCESS);
        ASSERT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "KOREAN"), ERROR_SUCCESS);
    }
};

// After one save: folder 0700, file and lock 0600, no leftover "registry.reg.tmp" names, and text
// that starts with the header and parses as a checked file holding the settings key.
TEST_F(RegistryStore, TheFileIsPrivateCheckedAndLeavesNothingBehind)
{
    saveBothSettings();
    EXPECT_EQ(modeOf(userFolder()), 0700u);
    EXPECT_EQ(modeOf(userFile()), 0600u);
    EXPECT_EQ(modeOf(userFolder() / "registry.reg.lock"), 0600u);
    EXPECT_TRUE(userFolderNames("registry.reg.tmp").empty());
    const std::string text = readFile(userFile());
    // rfind with position 0 can only match at the start, so this tests that the text begins with
    // the header line.
    EXPECT_EQ(text.rfind("Quillby Registry File 1\n", 0), 0u);
    const ParsedText parsed = parseRegistryText(text);
    ASSERT_TRUE(parsed.ok) << parsed.problem;
    EXPECT_NE(parsed.tree.find(std::string("HKEY_CURRENT_USER\\") + kSettingsKey), nullptr);
}

TEST_F(RegistryStore, AWriteThatChangesNothingLeavesTheFileAlone)
{
    saveBothSettings();
    const ino_t before = inodeOf(userFile());
    // Same data under a lower-case name: value names match regardless of case, nothing changes,
    // and the file must keep its inode.
    ASSERT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "help", "KOREAN"), ERROR_SUCCESS);
    EXPECT_EQ(inodeOf(userFile()), before);
    ASSERT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_SUCCESS);
    // New data for HELP: the expected new inode means the file was replaced by another file rather
    // than overwritten in place.
    EXPECT_NE(inodeOf(userFile()), before) << "a change replaces the file";
}

// A class registration path used only as key data under HKEY_CLASSES_ROOT.
constexpr const char* kRegistration = "CLSID\\{3F2A0C11-5B7E-4C1D-9A60-2B7E4D1C0F01}\\InprocServer32";

// What a damage leaves readable: the settings that survive it (nullopt: lost).
struct Damage {
    // Printed as the test's parameter and instance name.
    const char* name;
    // Turns the saved file's text into its damaged form.
    std::string (*apply)(std::string);
    std::optional<std::string> language;
    std::optional<std::string> help;
    // Whether the registration's default value still reads back; the Garbage case expects it lost
    // with the settings, so it is kept in the same damaged file.
    bool registrationSurvives;
};

// Lets gtest print a Damage by its name instead of dumping its bytes in failure messages.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

// Runs each Damage listed in INSTANTIATE_TEST_SUITE_P through the same salvage test.
class RegistryDamage : public RegistryStore, public ::testing::WithParamInterface<Damage> {
protected:
    // The two settings and a class registration, as a set-up and a first run leave the file.
    void fillTheFile()
    {
        saveBothSettings();
        // Committed as one batch; an empty value name is the key's default value, read back in
        // expectWhatSurvives.
        RegistryBatch registration(HKEY_CLASSES_ROOT);
        registration.SetString(kRegistration, "", "/usr/lib/liblangtext.so");
        registration.SetString(kRegistration, "ThreadingModel", "Apartment");
        ASSERT_EQ(registration.Commit(), ERROR_SUCCESS);
    }
    void expectWhatSurvives(const Damage& damage)
    {
        // loadString gives nullopt for a value that cannot be read, which is how a lost setting is
        // expected.
        EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "LANGUAGE"), damage.language);
        EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "HELP"), damage.help);
        EXPECT_EQ(loadString(HKEY_CLASSES_ROOT, kRegistration, ""),
                  damage.registrationSurvives ? std::optional<std::string>("/usr/lib/liblangtext.so") : std::nullopt);
    }
};

TEST_P(RegistryDamage, WhatCanBeReadIsKeptAndWrittenBackAndTheOriginalIsKeptAside)
{
    fillTheFile();
    // The damage is applied to the text the store itself wrote, then written back over the file.
    const std::string damaged = GetParam().apply(readFile(userFile()));
    writeFile(userFile(), damaged);

    // The first read meets the damage, keeps what parses, writes that back and sets the original
    // aside.
    expectWhatSurvives(GetParam());
    // Written back with a fresh end line; the damaged original is kept beside it, once.
    const ParsedText repaired = parseRegistryText(readFile(userFile()));
    ASSERT_TRUE(repaired.ok) << repaired.problem;
    // Exactly one copy named with the "registry.reg.corrupt-" prefix, holding the damaged bytes
    // unchanged.
    const auto kept = userFolderNames("registry.reg.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(userFolder() / kept[0]), damaged);
    // Reading the repaired file again must give the same values and make no second copy.
    expectWhatSurvives(GetParam());
    EXPECT_EQ(userFolderNames("registry.reg.corrupt-").size(), 1u);

    // Later writes build on what was saved.
    ASSERT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_SUCCESS);
    // A save after salvage keeps LANGUAGE as salvage left it, and the kept copy stays untouched.
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "LANGUAGE"), GetParam().language);
    EXPECT_EQ(readFile(userFolder() / kept[0]), damaged);
}

// Replaces the first occurrence only; if what is absent, find returns npos and
// std::string::replace throws std::out_of_range, so callers pass text that is present.
std::string replaced(std::string text, std::string_view what, std::string_view with)
{
    return text.replace(text.find(what), what.size(), with);
}

// The last lambda names each instance after Damage::name.
INSTANTIATE_TEST_SUITE_P(
    Registry, RegistryDamage,
    ::testing::Values(
        // Cut in the middle of the last value's line: the half line is not read.
        Damage{"CutInALine", [](std::string text) { return text.substr(0, text.find("\"HELP\"") + 10); }, "ENGLISH",
               std::nullopt, true},
        // A bit flipped in a value's closing quote: that line no longer parses.
        Damage{"BitFlippedInAValue",
               [](std::string text) {
                   // find("KOREAN") + 6 is the byte just past the word, its closing quote;
                   // flipping bit 5 turns it into a control byte, which no text value may hold.
                   text[text.find("KOREAN") + 6] ^= 0x20;
                   return text;
               },
               "ENGLISH", std::nullopt, true},
        // A bit flipped in a key's line: the values under it belong to no key known.
        Damage{"BitFlippedInAKeyLine",
               [](std::string text) {
                   // "\\frmPROGMENUMAINDETAILS]" is 24 bytes, so + 23 is the closing bracket;
                   // flipping its low bit makes it a backslash, leaving the section unclosed and
                   // both settings lost with it.
                   text[text.find("\\frmPROGMENUMAINDETAILS]") + 23] ^= 0x01;
                   return text;
               },
               std::nullopt, std::nullopt, true},
        // Edited by hand, keeping the end line: every line parses, so it is read as it stands.
        Damage{"HandEditWithAStaleEndLine",
               [](std::string text) { return replaced(text, "\"KOREAN\"", "\"ENGLISH\"\n\"LANGUAGE\"=\"AMERICAN\""); },
               "AMERICAN", "ENGLISH", true},
        // Grown past the size limit by keys added after the end line: what lies within the first
        // half of the limit is read and written back, leaving room for the settings saved later.
        Damage{"GrownPastTheSizeLimit",
               [](std::string text) {
                   // Appends key lines after the end line until the text is more than twice
                   // kMaxFileBytes; both settings lie near the start and are expected to survive.
                   for (int key = 0; text.size() <= 2 * kMaxFileBytes; ++key) {
                       text += "[HKEY_CURRENT_USER\\Grown\\" + std::to_string(key) + "]\n";
                   }
                   return text;
               },
               "ENGLISH", "KOREAN", true},
        Damage{"Garbage",
               [](std::string) {
                   // The explicit length of 19 keeps the embedded zero bytes, at which the const
                   // char* constructor alone would stop.
                   return std::string(
                       "\x7f"
                       "ELF\x02\x01\x01\0\0garbage\n\xff\xfe",
                       19);
               },
               std::nullopt, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Five damaged files in a row each make a copy on read; only the three newest copies remain.
TEST_F(RegistryStore, OnlyTheThreeNewestDamagedCopiesAreKept)
{
    saveBothSettings();
    std::vector<std::string> damaged;
    for (int copy = 0; copy < 5; ++copy) {
        // Each copy has the header but a second line that is neither a key nor a value, so nothing
        // can be salvaged and HELP reads as lost.
        damaged.push_back("Quillby Registry File 1\ndamaged copy " + std::to_string(copy) + "\n");
        writeFile(userFile(), damaged.back());
        EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "HELP"), std::nullopt);
    }
    // Written after the last read, this file shares the prefix but is no copy; it is only expected
    // to appear in the listing.
    writeFile(userFolder() / "registry.reg.corrupt-notes.txt", "not a copy");
    std::vector<std::string> kept;
    for (const std::string& name : userFolderNames("registry.reg.corrupt-")) {
        kept.push_back(readFile(userFolder() / name));
    }
    // Folder order is unspecified, so the contents are sorted: the copies start with 'Q', which
    // sorts before the 'n' of "not a copy".
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{damaged[2], damaged[3], damaged[4], "not a copy"}));
}

TEST_F(RegistryStore, ALinkAtTheFileIsRefusedAndNothingIsWritten)
{
    saveBothSettings();
    const fs::path target = base() / "elsewhere.txt";
    writeFile(target, "precious");
    fs::remove(userFile());
    // Puts a link to an unrelated file where the registry file was.
    fs::create_symlink(target, userFile());

    // Both a write and an open for reading refuse with ERROR_ACCESS_DENIED; the target keeps its
    // text, the link stays, and no temporary is left.
    EXPECT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_ACCESS_DENIED);
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(readFile(target), "precious");
    EXPECT_TRUE(fs::is_symlink(userFile()));
    EXPECT_TRUE(userFolderNames("registry.reg.tmp").empty());
}

TEST_F(RegistryStore, ALinkAtTheLockIsRefusedAndNothingIsWritten)
{
    fs::create_directories(userFolder());
    const fs::path target = base() / "elsewhere.txt";
    writeFile(target, "precious");
    // With no registry file yet, a link in place of the lock file is refused before any file is
    // created.
    fs::create_symlink(target, userFolder() / "registry.reg.lock");

    EXPECT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(fs::exists(userFile()));
    EXPECT_EQ(readFile(target), "precious");
}

TEST_F(RegistryStore, ALinkAtTheTemporaryIsRefusedAndNothingIsWritten)
{
    saveBothSettings();
    const std::string before = readFile(userFile());
    const fs::path target = base() / "elsewhere.txt";
    writeFile(target, "precious");
    // temporaryPathFor gives the name a write uses for its temporary; a link there must fail the
    // write while the old file and its values stay as they were.
    fs::create_symlink(target, temporaryPathFor(userFile().string()));

    EXPECT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(readFile(target), "precious");
    EXPECT_EQ(readFile(userFile()), before);
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "HELP"), "KOREAN");
}

// Opening a FIFO for reading blocks until a writer appears; both an open and a save are expected
// to return ERROR_ACCESS_DENIED instead, and the FIFO stays in place.
TEST_F(RegistryStore, AFifoAtTheFileIsRefusedWithoutWaiting)
{
    fs::create_directories(userFolder());
    ASSERT_EQ(::mkfifo(userFile().c_str(), 0600), 0);
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(fs::is_fifo(userFile()));
}

TEST_F(RegistryStore, AConfigurationFolderThatIsAFileFailsCleanly)
{
    // A plain file at base()/config stands where the configuration folder would be made, so a save
    // fails with ERROR_CANTWRITE and a read finds nothing.
    writeFile(base() / "config", "not a folder");
    EXPECT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_CANTWRITE);
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "HELP"), std::nullopt);
}

// The usual place of the settings, ~/.config/quillby: a folder whose name begins with a dot is a
// folder like any other.
TEST_F(RegistryStore, SettingsInAFolderNamedWithADotAreReadBackAndSavedAgain)
{
    ::setenv("XDG_CONFIG_HOME", (base() / ".config").c_str(), 1);
    // Points the configuration home at a ".config" folder under base() before the first save.
    ASSERT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "KOREAN"), ERROR_SUCCESS);
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "HELP"), "KOREAN");
    EXPECT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "LANGUAGE", "ENGLISH"), ERROR_SUCCESS);
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "LANGUAGE"), "ENGLISH");
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "HELP"), "KOREAN");
}

TEST_F(RegistryStore, AnotherWritersValuesAreReadAndKept)
{
    saveBothSettings();
    // Another process adds a value and changes one of ours.
    ParsedText current = parseRegistryText(readFile(userFile()));
    ASSERT_TRUE(current.ok);
    Key* key = current.tree.find(std::string("HKEY_CURRENT_USER\\") + kSettingsKey);
    ASSERT_NE(key, nullptr);
    // REG_SZ data carries its terminating zero byte, as in every text value here.
    setValue(*key, {"LANGUAGE", REG_SZ, {'A', 'M', 'E', 'R', 'I', 'C', 'A', 'N', 0}});
    setValue(*key, {"THEIRS", REG_SZ, {'1', 0}});
    const std::string theirs = writeRegistryText(current.tree);
    const fs::path replacement = userFolder() / "other-writer";
    writeFile(replacement, theirs);
    // rename swaps in the other writer's file whole, the same way a save replaces the file.
    fs::rename(replacement, userFile());

    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "LANGUAGE"), "AMERICAN");
    // The save must start from the file as it now stands, so THEIRS and the changed LANGUAGE
    // survive beside the new HELP.
    ASSERT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_SUCCESS);
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "THEIRS"), "1");
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "LANGUAGE"), "AMERICAN");
    EXPECT_EQ(loadString(HKEY_CURRENT_USER, kSettingsKey, "HELP"), "ENGLISH");
}

TEST_F(RegistryStore, TemporariesLeftByDeadWritersAreRemovedByTheNextWrite)
{
    saveBothSettings();
    // "registry.reg.tmp-" followed by a number matches the temporaries a write makes and is
    // removed.
    writeFile(userFolder() / "registry.reg.tmp-999999", "half a file");
    // "tmpfile-of-someone" lacks the "tmp-" form, so the write leaves it alone.
    writeFile(userFolder() / "registry.reg.tmpfile-of-someone", "not ours");
    ASSERT_EQ(saveString(HKEY_CURRENT_USER, kSettingsKey, "HELP", "ENGLISH"), ERROR_SUCCESS);
    EXPECT_FALSE(fs::exists(userFolder() / "registry.reg.tmp-999999"));
    EXPECT_TRUE(fs::exists(userFolder() / "registry.reg.tmpfile-of-someone"));
}

}  // namespace
