// The registry file's text form: what is written, what reads back, and what counts as damaged.
#include <gtest/gtest.h>

#include "platform/registry/RegistryText.h"

using namespace qby::registry;

namespace {

// One key whose values cover types 0 to 4 and the written forms' edge cases: the default name,
// escaped characters, a dword of the wrong size, and a byte list long enough to wrap.
Tree sampleTree()
{
    Tree tree;
    const std::string settings = "HKEY_CURRENT_USER\\SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS";
    tree.create(settings);
    Key& key = *tree.find(settings);
    setValue(key, {"LANGUAGE", 1, {'E', 'N', 'G', 'L', 'I', 'S', 'H', 0}});
    // The empty name is written as @, and the quote and backslash in the data must be escaped.
    setValue(key, {"", 1, {'a', '"', '\\', 0}});
    // Four little-endian bytes are written as dword:0000001f.
    setValue(key, {"Count", 4, {0x1f, 0, 0, 0}});
    // Type 2 data with two-byte characters is written as hex(2) bytes.
    setValue(key, {"Path", 2, {'%', 0, 'H', 0, 0, 0}});
    setValue(key, {"Blob", 3, {0xde, 0xad}});
    // Forty bytes 0 to 39: the first line holds 22 (00 to 15) before a continuation, the second
    // the remaining 18 (16 to 27).
    std::vector<std::uint8_t> long_(40);
    for (std::size_t i = 0; i < long_.size(); ++i) {
        long_[i] = static_cast<std::uint8_t>(i);
    }
    setValue(key, {"Long", 3, long_});
    setValue(key, {"None", 0, {}});
    // Two bytes cannot form a dword, so type 4 falls back to hex(4):01,02.
    setValue(key, {"Short dword", 4, {1, 2}});
    return tree;
}

// The expected end line: "; end", the body's byte count in decimal and its CRC-32 as eight
// lower-case hex digits; the 16-byte buffer holds the eight digits and the terminating zero.
std::string endLineFor(std::string_view body)
{
    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "%08x", crc32(body));
    return "; end " + std::to_string(body.size()) + " " + checksum + "\n";
}

// The header alone, which begins a hand-written file with no marker or end line.
const std::string kHandHeader = "Quillby Registry File 1\n";

TEST(RegistryText, ChecksumIsTheStandardCrc32)
{
    // 0xCBF43926 is the standard CRC-32 check value for "123456789"; empty input gives 0.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32(""), 0u);
}

TEST(RegistryText, WritesAFileAPersonCanRead)
{
    // Header, marker line, a blank line, the section, values in the order they were set, and a
    // closing blank line; the end line's checksum covers all of this, header included.
    const std::string body =
        "Quillby Registry File 1\n"
        "; This file is checked against its last line. To edit it by hand, delete this line and the last line.\n"
        "\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS]\n"
        "\"LANGUAGE\"=\"ENGLISH\"\n"
        "@=\"a\\\"\\\\\"\n"
        "\"Count\"=dword:0000001f\n"
        "\"Path\"=hex(2):25,00,48,00,00,00\n"
        "\"Blob\"=hex:de,ad\n"
        "\"Long\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\n"
        "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27\n"
        "\"None\"=hex(0):\n"
        "\"Short dword\"=hex(4):01,02\n"
        "\n";
    // The written file is the body followed by its own end line.
    EXPECT_EQ(writeRegistryText(sampleTree()), body + endLineFor(body));
}

TEST(RegistryText, EveryWrittenTreeReadsBackTheSame)
{
    Tree tree = sampleTree();
    tree.create("HKEY_CURRENT_USER\\SOFTWARE\\Classes\\CLSID\\{0A1B}\\InprocServer32");
    tree.create("HKEY_CURRENT_USER\\Software B");  // sorts between its neighbours' children
    std::vector<std::uint8_t> big(5000);
    for (std::size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<std::uint8_t>(i * 7);
    }
    // A type number outside 0 to 4 and 5000 bytes of data must still read back the same.
    setValue(*tree.find("HKEY_CURRENT_USER\\Software B"), {"Big", 0x12345678, big});
    // A value on the root key itself, with a tab byte inside the text.
    setValue(*tree.find("HKEY_CURRENT_USER"), {"Tab in text", 1, {'a', '\t', 0}});
    const ParsedText parsed = parseRegistryText(writeRegistryText(tree));
    ASSERT_TRUE(parsed.ok) << parsed.problem;
    // Tree equality compares every key and value, so the round trip loses nothing.
    EXPECT_EQ(parsed.tree, tree);
}

// Each proper prefix of a written file, empty included, must fail to parse.
TEST(RegistryText, EveryCutOfACheckedFileIsDetected)
{
    const std::string text = writeRegistryText(sampleTree());
    for (std::size_t length = 0; length < text.size(); ++length) {
        const ParsedText parsed = parseRegistryText(std::string_view(text).substr(0, length));
        if (text.substr(0, length) == kHandHeader) {
            // The header alone is the one cut that cannot be told from a hand-written empty file.
            EXPECT_TRUE(parsed.ok && parsed.tree.empty());
            continue;
        }
        EXPECT_FALSE(parsed.ok) << "cut at " << length;
    }
}

// Flips each of the eight bits of every byte in turn; a flip in the body no longer matches the
// checksum, and one in the end line breaks its size, checksum or form.
TEST(RegistryText, EveryFlippedBitOfACheckedFileIsDetected)
{
    const std::string text = writeRegistryText(sampleTree());
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = text;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            EXPECT_FALSE(parseRegistryText(flipped).ok) << "byte " << at << " bit " << bit;
        }
    }
}

TEST(RegistryText, ACheckedFileEditedWithoutRemovingItsEndLineIsDamaged)
{
    std::string text = writeRegistryText(sampleTree());
    // "KOREAN!" has the seven bytes of "ENGLISH", so the size in the end line still matches and
    // only the checksum catches the edit.
    text.replace(text.find("ENGLISH"), 7, "KOREAN!");
    EXPECT_FALSE(parseRegistryText(text).ok);

    // Removing the marker and the end line, as the marker line says, makes it a hand-written file.
    std::string edited = writeRegistryText(sampleTree());
    // Cuts from the last "; end" to the end of the text, dropping the end line.
    edited.erase(edited.rfind("; end"));
    const std::size_t marker = edited.find("; This file is checked");
    // Erases the marker line together with its newline.
    edited.erase(marker, edited.find('\n', marker) + 1 - marker);
    edited.replace(edited.find("ENGLISH"), 7, "AMERICAN");
    const ParsedText parsed = parseRegistryText(edited);
    ASSERT_TRUE(parsed.ok) << parsed.problem;
    const Key* key = parsed.tree.find("HKEY_CURRENT_USER\\SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS");
    ASSERT_NE(key, nullptr);
    // The lower-case lookup finds "LANGUAGE": value names match regardless of case.
    ASSERT_NE(findValue(*key, "language"), nullptr);
    EXPECT_EQ(findValue(*key, "language")->data,
              std::vector<std::uint8_t>({'A', 'M', 'E', 'R', 'I', 'C', 'A', 'N', 0}));
}

TEST(RegistryText, AHandWrittenFileIsReadWhenEveryLineParses)
{
    // CRLF line ends, a comment, a dword with no leading zeros in upper case, a continuation
    // indented by a tab, and a second section naming the same key in other case.
    const std::string text = kHandHeader +
                             "\r\n"
                             "; a comment\r\n"
                             "[HKEY_CURRENT_USER\\Software\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS]\r\n"
                             "\"HELP\"=\"ENGLISH\"\r\n"
                             "\"Count\"=dword:1F\r\n"
                             "\"Blob\"=hex:01,\\\r\n"
                             "\t02\r\n"
                             "[hkey_current_user\\SOFTWARE\\ORVANE\\QUILLBY\\frmPROGMENUMAINDETAILS]\r\n"
                             "\"help\"=\"KOREAN\"\r\n"
                             "\"\"=\"default\"\r\n";
    const ParsedText parsed = parseRegistryText(text);
    ASSERT_TRUE(parsed.ok) << parsed.problem;
    const Key* key = parsed.tree.find("HKEY_CURRENT_USER\\SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS");
    ASSERT_NE(key, nullptr);
    std::vector<std::string> paths;
    parsed.tree.forEach([&](std::string_view path, const Key&, std::size_t) { paths.emplace_back(path); });
    // The key keeps the spelling of its first section line, not the upper-case spelling of the
    // second.
    EXPECT_EQ(paths.back(), "HKEY_CURRENT_USER\\Software\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS");
    ASSERT_EQ(key->values.size(), 4u);
    // HELP keeps its first name and place but takes the later data; the default value, first seen
    // last, comes last.
    EXPECT_EQ(key->values[0], (Value{"HELP", 1, {'K', 'O', 'R', 'E', 'A', 'N', 0}})) << "the later line wins";
    EXPECT_EQ(key->values[1], (Value{"Count", 4, {0x1f, 0, 0, 0}}));
    EXPECT_EQ(key->values[2], (Value{"Blob", 3, {1, 2}}));
    EXPECT_EQ(key->values[3].name, "");
}

// Every case must fail with a problem text and an empty tree, so a failed parse hands back nothing
// partial.
TEST(RegistryText, MalformedFilesAreDamaged)
{
    const std::string section = "[HKEY_CURRENT_USER\\Software]\n";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"no header", section},
        {"another header", "Other Settings File 1\n" + section},
        {"last line without newline", kHandHeader + section + "\"a\"=\"b\""},
        {"value before any key", kHandHeader + "\"a\"=\"b\"\n"},
        {"deletion syntax", kHandHeader + "[-HKEY_CURRENT_USER\\Software]\n"},
        {"empty key level", kHandHeader + "[HKEY_CURRENT_USER\\\\Software]\n"},
        {"unclosed section", kHandHeader + "[HKEY_CURRENT_USER\\Software\n"},
        {"root that is no root", kHandHeader + "[Software\\Orvane]\n"},
        {"unknown escape", kHandHeader + section + "\"a\"=\"\\n\"\n"},
        {"unterminated text", kHandHeader + section + "\"a\"=\"b\n"},
        {"text followed by more", kHandHeader + section + "\"a\"=\"b\"c\n"},
        {"control byte in text", kHandHeader + section + "\"a\"=\"b\x01\"\n"},
        {"blanks around =", kHandHeader + section + "\"a\" = \"b\"\n"},
        {"nine-digit dword", kHandHeader + section + "\"a\"=dword:123456789\n"},
        {"dword not hex", kHandHeader + section + "\"a\"=dword:12g4\n"},
        {"one-digit byte", kHandHeader + section + "\"a\"=hex:1,2\n"},
        {"trailing comma", kHandHeader + section + "\"a\"=hex:01,\n"},
        {"unclosed type", kHandHeader + section + "\"a\"=hex(2:01\n"},
        {"continuation at the end", kHandHeader + section + "\"a\"=hex:01,\\\n"},
        {"continuation into a blank line", kHandHeader + section + "\"a\"=hex:01,\\\n\n02\n"},
        {"unknown data form", kHandHeader + section + "\"a\"=string:b\n"},
        {"stray line", kHandHeader + section + "LANGUAGE=ENGLISH\n"},
        {"end line not last", kHandHeader + section + "; end 1 00000000\n\"a\"=\"b\"\n"},
        {"marker without end line", kHandHeader + std::string(kCheckedMarker) + "\n" + section},
    };
    for (const auto& [what, text] : cases) {
        // Each case is checked on its own, and the label names the one that parsed.
        const ParsedText parsed = parseRegistryText(text);
        EXPECT_FALSE(parsed.ok) << what;
        EXPECT_FALSE(parsed.problem.empty()) << what;
        EXPECT_TRUE(parsed.tree.empty()) << what;
    }
}

TEST(RegistryText, TheEndLineMustMatchExactly)
{
    // A minimal checked file: the header, one section and its matching end line.
    const std::string body = kHandHeader + "[HKEY_CURRENT_USER\\Software]\n";
    ASSERT_TRUE(parseRegistryText(body + endLineFor(body)).ok);
    std::string upper = endLineFor(body);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // substr(5) drops the upper-cased "; END" but keeps the upper-case hex digits after the
    // lower-case "; end".
    EXPECT_FALSE(parseRegistryText(body + "; end" + upper.substr(5)).ok) << "upper-case checksum";
    // substr(6) drops "; end " from a correct line, leaving its size and checksum behind two
    // blanks.
    EXPECT_FALSE(parseRegistryText(body + "; end  " + endLineFor(body).substr(6)).ok) << "two blanks";
    // A size one too large, followed by the correct " checksum\n" taken from the last blank
    // onward.
    EXPECT_FALSE(parseRegistryText(body + "; end " + std::to_string(body.size() + 1) +
                                   endLineFor(body).substr(endLineFor(body).rfind(' ')))
                     .ok)
        << "wrong size";
    EXPECT_FALSE(parseRegistryText(body + "; end\n").ok) << "no numbers";
}

// The salvage of a damaged file: each line that does not parse costs that line alone, a key line
// that does not parse costs the values under it, and a last line without its newline is not read.
TEST(RegistryText, SalvageKeepsEveryLineThatStillParses)
{
    const std::string user = "HKEY_CURRENT_USER\\SOFTWARE\\";
    // The end line is wrong and several lines are broken, so the whole parse fails and only
    // salvage reads this text.
    const std::string text =
        "Quillby Registry File 1\n"
        "[" +
        user +
        "A]\n"
        "\"kept\"=\"1\"\n"
        "\"broken\"=\"no closing quote\n"
        "\"after\"=dword:00000002\n"
        "[" +
        user +
        "B\n"
        "\"lost with its key\"=\"3\"\n"
        "[" +
        user +
        "C]\n"
        "\"bytes\"=hex:01,02,\\\n"
        "[" +
        user +
        "D]\n"
        "\"in D\"=\"4\"\n"
        "; end 12 00000000\n"
        "\"cut\"=dword:000";
    ASSERT_FALSE(parseRegistryText(text).ok);
    // "broken" costs only its own line; B's unclosed section costs B and its value; C's byte list
    // continues into D's key line, so C loses its value while D is still read; "cut" has no
    // newline and is not read.
    const Tree tree = salvageRegistryText(text);
    const Key* a = tree.find(user + "A");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(findValue(*a, "kept"), nullptr);
    EXPECT_EQ(findValue(*a, "broken"), nullptr);
    EXPECT_NE(findValue(*a, "after"), nullptr);
    EXPECT_EQ(tree.find(user + "B"), nullptr);
    ASSERT_NE(tree.find(user + "C"), nullptr);
    EXPECT_TRUE(tree.find(user + "C")->values.empty()) << "a byte list cut off by the next key";
    const Key* d = tree.find(user + "D");
    ASSERT_NE(d, nullptr) << "the key line after a cut byte list is read as a key";
    EXPECT_EQ(d->values.size(), 1u) << "the half last line is not read, even where it would parse";

    // A file that parses salvages to the same tree; one edited by hand keeping its stale end
    // line salvages whole.
    const std::string written = writeRegistryText(sampleTree());
    // A file that parses whole salvages to the tree it was written from.
    EXPECT_EQ(salvageRegistryText(written), sampleTree());
    std::string edited = written;
    // "AMERICAN" is one byte longer than "ENGLISH", so both the size and the checksum in the end
    // line go stale.
    edited.replace(edited.find("ENGLISH"), 7, "AMERICAN");
    ASSERT_FALSE(parseRegistryText(edited).ok);
    Tree expected = sampleTree();
    setValue(*expected.find("HKEY_CURRENT_USER\\SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS"),
             {"LANGUAGE", 1, {'A', 'M', 'E', 'R', 'I', 'C', 'A', 'N', 0}});
    EXPECT_EQ(salvageRegistryText(edited), expected);
}

// A key may lie at most 512 levels below its root, each level at most 255 bytes long: a deeper or
// longer section is a damaged line, dropped with its values, and what is kept is written back in
// proportion to the text that was read, however deep it went.
TEST(RegistryText, AKeyDeeperOrLongerThanThePlatformAllowsIsADamagedLine)
{
    // Builds "HKEY_CURRENT_USER" followed by levels copies of a backslash and name.
    auto deep = [](std::size_t levels, const std::string& name) {
        std::string path = "HKEY_CURRENT_USER";
        for (std::size_t level = 0; level < levels; ++level) {
            path += "\\" + name;
        }
        return path;
    };
    // Exactly kMaxKeyDepth levels, the deepest allowed, with one value at the bottom.
    const std::string deepest = "[" + deep(kMaxKeyDepth, "k") + "]\n\"v\"=\"1\"\n";
    const ParsedText parsed = parseRegistryText(kHandHeader + deepest);
    ASSERT_TRUE(parsed.ok) << parsed.problem;
    // Root plus one key for each level: kMaxKeyDepth + 1.
    EXPECT_EQ(parsed.tree.size(), kMaxKeyDepth + 1);
    const std::string written = writeRegistryText(parsed.tree);
    // With 512 levels of "\\k", writing a section for each level would repeat the growing path,
    // about 17 + 2i bytes at level i, over 260000 bytes in all, against roughly 1000 for one
    // section.
    EXPECT_LT(written.size(), 2 * deepest.size() + 256) << "one section, not one per level";

    for (const std::string& tooLarge :
         {deep(kMaxKeyDepth + 1, "k"), deep(20000, "k"), deep(1, std::string(256, 'n'))}) {
        const std::string text =
            kHandHeader + "[" + tooLarge + "]\n\"lost\"=\"1\"\n" + "[HKEY_CURRENT_USER\\Kept]\n\"kept\"=\"2\"\n";
        EXPECT_FALSE(parseRegistryText(text).ok);
        const Tree salvaged = salvageRegistryText(text);
        // None of the levels of the rejected line are created, only the root and Kept.
        EXPECT_EQ(salvaged.size(), 2u) << "the root and Kept, nothing of the line that is too large";
        ASSERT_NE(salvaged.find("HKEY_CURRENT_USER\\Kept"), nullptr);
        EXPECT_NE(findValue(*salvaged.find("HKEY_CURRENT_USER\\Kept"), "kept"), nullptr);
        // The salvaged tree writes back small, however long the rejected line was.
        EXPECT_LT(writeRegistryText(salvaged).size(), 256u);
    }
}

}  // namespace
