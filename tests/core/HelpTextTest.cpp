// Main and the interface-text lookup, with Langtext registered for this user or not at all.
#include "core/modGLOBALS.h"
#include "core/modLIBTEXT.h"
#include "core/modQBYLANG.h"
#include "core/modSETTINGS.h"
#include "platform/com/EntryPoints.h"
#include "platform/registry/Registry.h"
#include "shell/modPROGMAIN.h"
#include "support/ProgramSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Each test runs Main from a state before it, against a user registry with no SOFTWARE key, then
// reads the globals and texts Main set up.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removing the whole tree clears both stored settings and any Langtext registration a
        // previous test left.
        RegDeleteTreeA(HKEY_CURRENT_USER, "SOFTWARE");
        programtest::ResetToBeforeMain();
    }

    static void RegisterLangtext() { ASSERT_EQ(programtest::CallLangtextEntry("DllRegisterServer"), S_OK); }

    static void StoreSetting(const std::string& name, const std::string& value)
    {
        // Writes under the same subkey that SettingsSubKey reports after Main, where Main reads
        // LANGUAGE and lookups read HELP.
        ASSERT_TRUE(
            clsREGISTRY().StringSave("-2147483647", "SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS", name, value));
    }

    // What the language dialog's OK does with the help language.
    static void StoreHelp(const std::string& value) { StoreSetting("HELP", value); }
};

}  // namespace

TEST_F(ProgramStart, FirstRunHasAmericanWordsAndEnglishTexts)
{
    RegisterLangtext();
    Main();
    EXPECT_EQ(strRegistryBase, "SOFTWARE\\Orvane\\Quillby\\");
    EXPECT_EQ(SettingsSubKey(), "SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS");
    EXPECT_EQ(strLanguage, "AMERICAN");
    EXPECT_EQ(strHelpLanguage, "ENGLISH");
    EXPECT_TRUE(objRegistry && objPrgText && objLibText);
    // Text numbers index the help list; 24 and 51 are read here in English.
    EXPECT_EQ(GetHelpText(24), "OK");
    EXPECT_EQ(GetHelpText(51), "Click to play animation");
}

TEST_F(ProgramStart, StoredSettingsAreTakenAsTheyStand)
{
    RegisterLangtext();
    StoreSetting("LANGUAGE", "english");
    StoreHelp("KOREAN");
    Main();
    EXPECT_EQ(strLanguage, "english");
    EXPECT_EQ(strHelpLanguage, "KOREAN");
    // Stored values keep their case, and with help in KOREAN piece 24 of the bar-separated program
    // text is Korean.
    EXPECT_EQ(objLibText->StringPiece(strProgramText, "|", 24), "확인");
}

TEST_F(ProgramStart, NumbersOutsideTheListAnswerZero)
{
    RegisterLangtext();
    Main();
    // Numbers off the list, including zero, negatives and the extremes of the 32-bit range, answer
    // the string "0" rather than failing.
    for (std::int32_t number : {0, -1, 52, INT32_MIN, INT32_MAX})
        EXPECT_EQ(GetHelpText(number), "0") << number;
}

TEST_F(ProgramStart, EveryLookupFollowsTheHelpValueInTheRegistry)
{
    RegisterLangtext();
    Main();
    // Each GetHelpText reads HELP again, so a stored change takes effect at the next lookup
    // without calling Main.
    StoreHelp("KOREAN");
    EXPECT_EQ(GetHelpText(24), "확인");
    EXPECT_EQ(GetHelpText(51), "시작");
    StoreHelp("ENGLISH");
    EXPECT_EQ(GetHelpText(24), "OK");
}

TEST_F(ProgramStart, HelpLanguageChosenButNotStoredChangesNoText)
{
    RegisterLangtext();
    Main();
    strHelpLanguage = "KOREAN";
    // Only the registry value counts: setting the global and calling SetHelpLanguage leaves
    // lookups in English.
    SetHelpLanguage("KOREAN");
    EXPECT_EQ(GetHelpText(24), "OK");
}

TEST_F(ProgramStart, UnknownHelpValueKeepsTheListLastBuilt)
{
    RegisterLangtext();
    Main();
    StoreHelp("KOREAN");
    EXPECT_EQ(GetHelpText(23), "닫기");
    // A value the lookup does not know, even lowercase "english", leaves the Korean list built
    // last in place.
    StoreHelp("english");
    EXPECT_EQ(GetHelpText(23), "닫기");
}

TEST_F(ProgramStart, UnknownHelpValueFromTheStartLeavesEveryTextZero)
{
    RegisterLangtext();
    StoreHelp("english");
    Main();
    EXPECT_EQ(strHelpLanguage, "english");
    EXPECT_EQ(GetHelpText(24), "0");
    // With no list built, number 24 answers "0" while number 1 answers an empty string.
    EXPECT_EQ(GetHelpText(1), "");
}

TEST_F(ProgramStart, WithoutLangtextEveryTextIsZero)
{
    StoreHelp("KOREAN");
    Main();
    // Without the Langtext registration the program text object is never created, while the
    // registry and library text objects still are.
    EXPECT_FALSE(objPrgText);
    EXPECT_TRUE(objRegistry && objLibText);
    EXPECT_EQ(strHelpLanguage, "KOREAN");
    EXPECT_EQ(GetHelpText(24), "0");
    EXPECT_EQ(GetHelpText(51), "0");
    EXPECT_EQ(GetHelpText(1), "");
}
