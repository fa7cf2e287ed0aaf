// The resource store: lookup by type and name without regard to case, "#101", missing resources,
// added fixtures and the embedded content the program relies on.
#include "platform/app/App.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace qby {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Each spelling of type and name below must return the very same bytes as the upper-case lookup;
// more than 44 bytes starting with "RIFF" means a WAV header with sound data after it.
TEST(ResourceStore, TypesAndNamesIgnoreCase)
{
    const auto click = LoadResData("CLICK", "AUDIO");
    ASSERT_GT(click.size(), 44u);
    EXPECT_TRUE(std::equal(click.begin(), click.begin() + 4, "RIFF"));
    EXPECT_EQ(LoadResData("click", "audio"), click);
    EXPECT_EQ(LoadResData("Click", "Audio"), click);
    EXPECT_TRUE(ResourceExists("cLiCk", "aUdIo"));
    // Skins are of the standard type "bitmap".
    EXPECT_FALSE(LoadResData("BtnNormal", "bitmap").empty());
}

TEST(ResourceStore, MissingResourcesAreEmpty)
{
    EXPECT_TRUE(LoadResData("NOSUCHSOUND", "AUDIO").empty());
    EXPECT_TRUE(LoadResData("CLICK", "NOSUCHTYPE").empty());
    // Names are looked up within one type only: CLICK exists under AUDIO, so asking for it under
    // WORDS finds nothing.
    EXPECT_TRUE(LoadResData("CLICK", "WORDS").empty());  // a name of another type
    EXPECT_TRUE(LoadResData("", "AUDIO").empty());
    EXPECT_TRUE(LoadResData("CLICK", "").empty());
    EXPECT_TRUE(LoadResData("CLICK.wav", "AUDIO").empty());  // names carry no extension
    // A "TYPE/NAME" string given as the name with an empty type finds nothing, even though
    // IdentifyResource reports resources in that form.
    EXPECT_TRUE(LoadResData("AUDIO/CLICK", "").empty());
    EXPECT_FALSE(ResourceExists("NOSUCHSOUND", "AUDIO"));
    EXPECT_TRUE(ResourceNames("NOSUCHTYPE").empty());
}

TEST(ResourceStore, NumericNamesWithAndWithoutNumberSign)
{
    // "101", "#101" and the number 101 all reach the same cursor, while "#" alone, a number with a
    // letter inside, or a number no cursor has, find nothing.
    const auto cursor = LoadResData("101", "CURSOR");
    ASSERT_FALSE(cursor.empty());
    EXPECT_EQ(LoadResData("#101", "cursor"), cursor);
    EXPECT_EQ(LoadResData(101, "Cursor"), cursor);
    EXPECT_TRUE(LoadResData("#102", "CURSOR").empty());
    EXPECT_TRUE(LoadResData("#", "CURSOR").empty());
    EXPECT_TRUE(LoadResData("#10a1", "CURSOR").empty());

    // A name added as "#7" is kept as "7": it loads and lists as "7", and removing "7" takes away
    // what was added as "#7".
    AddResource("TESTNUMBERS", "#7", Bytes("seven"));
    EXPECT_EQ(LoadResData("7", "TESTNUMBERS"), Bytes("seven"));
    EXPECT_EQ(ResourceNames("TESTNUMBERS"), std::vector<std::string>{"7"});
    RemoveAddedResource("TESTNUMBERS", "7");
    EXPECT_TRUE(LoadResData("#7", "TESTNUMBERS").empty());
}

TEST(ResourceStore, NamesOfAType)
{
    // The names of a type come back sorted, whatever the case of the type asked for.
    const auto letters = ResourceNames("letters");
    ASSERT_EQ(letters.size(), 26u);
    EXPECT_EQ(letters.front(), "A");
    EXPECT_EQ(letters.back(), "Z");
    EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end()));
    const auto effects = ResourceNames("AUDIO");
    for (const char* effect : {"BELLHIGH", "BELLLOW", "BUBBLES", "BUTTON", "CLICK", "LOOSE", "POP", "WIN"})
        EXPECT_NE(std::find(effects.begin(), effects.end(), effect), effects.end()) << effect;
}

TEST(ResourceStore, AddedResourcesReplaceAndRestoreEmbeddedOnes)
{
    const auto original = LoadResData("POP", "AUDIO");
    ASSERT_FALSE(original.empty());
    // An added resource whose name differs only in case replaces the embedded one rather than
    // joining it: the list holds one entry, in either spelling, and removing it brings back the
    // embedded bytes unchanged.
    AddResource("audio", "pop", Bytes("replacement"));
    EXPECT_EQ(LoadResData("POP", "AUDIO"), Bytes("replacement"));
    const auto names = ResourceNames("AUDIO");
    EXPECT_EQ(std::count(names.begin(), names.end(), "POP") + std::count(names.begin(), names.end(), "pop"), 1);
    RemoveAddedResource("AUDIO", "Pop");
    EXPECT_EQ(LoadResData("POP", "AUDIO"), original);
}

TEST(ResourceStore, TypesMayBeFolders)
{
    // The whole string, slash included, is the type, matched in any case; its first part alone is
    // another type with no such name.
    AddResource("DESIGN/frmTEST", "btnpEXIT.PictureNormal", Bytes("picture"));
    EXPECT_EQ(LoadResData("BTNPEXIT.PICTURENORMAL", "design/FRMTEST"), Bytes("picture"));
    EXPECT_TRUE(LoadResData("btnpEXIT.PictureNormal", "DESIGN").empty());
    RemoveAddedResource("DESIGN/frmTEST", "btnpEXIT.PictureNormal");
}

TEST(ResourceStore, IdentifiesResourcesByContent)
{
    // Embedded resources are reported as "TYPE/NAME" in upper case; bytes equal to no resource
    // give an empty string.
    EXPECT_EQ(IdentifyResource(LoadResData("win", "audio")), "AUDIO/WIN");
    EXPECT_EQ(IdentifyResource(LoadResData("a", "letters")), "LETTERS/A");
    EXPECT_EQ(IdentifyResource(Bytes("no resource holds exactly this")), "");
    // With two added resources holding equal bytes, the one reported is not the one added first,
    // and it keeps the spelling it was added with.
    AddResource("TESTCONTENT", "Second", Bytes("same"));
    AddResource("TESTCONTENT", "First", Bytes("same"));
    EXPECT_EQ(IdentifyResource(Bytes("same")), "TESTCONTENT/First");
    RemoveAddedResource("TESTCONTENT", "First");
    RemoveAddedResource("TESTCONTENT", "Second");
}

TEST(ResourceStore, EveryWordHasAPictureAndARecording)
{
    const auto words = ResourceNames("WORDS");
    const auto pictures = ResourceNames("CUSTOM");
    // 165 words, and the CUSTOM pictures carry exactly the same names in the same order, so each
    // word has both.
    EXPECT_EQ(words.size(), 165u);
    EXPECT_EQ(pictures, words);
}

TEST(ResourceStore, DataTablesAreEmbedded)
{
    for (const char* table : {"ENG_INF", "US_INF", "ENG_WRDS", "US_WRDS", "ENG_PICANDWORDS", "US_PICANDWORDS"})
        EXPECT_FALSE(LoadResData(table, "DATA").empty()) << table;
}

TEST(ResourceStore, CreditsAreEmbeddedAsText)
{
    const auto credits = LoadResData("CREDITS", "TEXT");
    ASSERT_FALSE(credits.empty());
    EXPECT_EQ(IdentifyResource(credits), "TEXT/CREDITS");
}

TEST(ResourceStore, AnimationsLieBesideTheProgramAndAreNotEmbedded)
{
    // Animations is no resource type: the GIFs are read from a folder beside the program, found
    // through App.Path(), and all 104 must be there.
    EXPECT_TRUE(ResourceNames("Animations").empty());
    const std::filesystem::path folder = std::filesystem::path(App.Path()) / "Animations";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "A ucase chr.gif"));
    const auto gifs = std::count_if(std::filesystem::directory_iterator(folder), {},
                                    [](const auto& entry) { return entry.path().extension() == ".gif"; });
    EXPECT_EQ(gifs, 104);
}

}  // namespace
}  // namespace qby
