// The six word tables as committed: their words, order, counts, layout and the differences
// between the British and the American tables.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

using namespace contenttest;

namespace {

// Splits a comma list into words, dropping the blanks after each comma but keeping any before one:
// "Ice cream, X ray" gives "Ice cream" and "X ray". An empty list gives no words, and a trailing
// comma adds no empty word.
std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> words;
    std::stringstream in(list);
    std::string word;
    while (std::getline(in, word, ',')) {
        // An all-blank piece becomes empty, since find_first_not_of then returns npos and erase(0,
        // npos) clears the whole string.
        word.erase(0, word.find_first_not_of(' '));
        words.push_back(word);
    }
    return words;
}

// The British letters table's words, letter by letter.
const std::map<char, std::string> kBritishLetterWords = {
    {'A', "Airplane, Ambulance, Apple, Aubergine, Autumn"},
    {'B',
     "Banana, Baseball, Basketball, Bear, Bicycle, Blackberry, Black Shoe, Blueberry, "
     "Blue Car, Blue Sea, Broccoli, Brown Bag, Bus"},
    {'C', "Camel, Car, Carrot, Cat, Cherry, Chilli, Cloud, Corn, Courgette"},
    {'D', "Diving, Dog, Dolphin, Drum, Duck"},
    {'E', "Eagle, Ear, Earth, Egg, Elephant, Emu, Eye"},
    {'F', "Ferry, Fish, Fishing, Flute, Fog, Football, Frost"},
    {'G', "Garlic, Giraffe, Golf, Goose, Grape, Green Frog, Green Plant, Guitar"},
    {'H', "Hamster, Helicopter, Hippopotamus, Horse, Hyena"},
    {'I', "Ibis, Ice, Ice cream, Iguana, Island"},
    {'J', "Jaguar, Jellyfish, Jet, Jewellery"},
    {'K', "Kangaroo, Key, Kitten, Kiwi Fruit, Knife and Fork, Koala, Kookaburra"},
    {'L', "Lemon, Lettuce, Lightning, Lime, Lion"},
    {'M', "Mandolin, Mango, Melon, Moon, Motorcycle, Mushroom"},
    {'N', "Nest, Night, Noodles, Nose, Nut"},
    {'O', "Ocean, Onion, Orange, Orange Flower, Orange Pencil"},
    {'P', "Parrot, Pea, Piano, Pineapple, Ping Pong, Pink Flowers, Potato, Pumpkin, Purple Glove"},
    {'Q', "Quail, Queen, Quokka"},
    {'R',
     "Rabbit, Radish, Rain, Rainbow, Recorder, Red Guitar, Red Telephone, Rhinoceros, Rock, "
     "Running"},
    {'S', "Ship, Ski, Snow, Squirrel, Storm, Strawberry, Summer, Sunset"},
    {'T', "Tiger, Tomato, Tortoise, Tractor, Train, Tropical Fish, Truck, Turtle"},
    {'U', "Umbrella, Underground, Unicorn"},
    {'V', "Violet Flowers, Violin, Volcano"},
    {'W', "Wallaby, Water Melon, Whale, Whistle, White Cup, White Flowers, Wind, Winter"},
    {'X', "X ray, Xylophone"},
    {'Y', "Yacht, Yellow Balloons, Yellow Flowers, Yoghurt"},
    {'Z', "Zebra, Zip, Zoo"},
};

// The American letters table: the same words in the same places except these.
const std::map<char, std::string> kAmericanLetterWordsThatDiffer = {
    {'A', "Airplane, Ambulance, Apple, Autumn"},
    {'C', "Camel, Car, Carrot, Cat, Cherry, Chili, Cloud, Corn"},
    {'E', "Eagle, Ear, Earth, Egg, Eggplant, Elephant, Emu, Eye"},
    {'F', "Ferry, Fish, Fishing, Flute, Fog, Frost"},
    {'J', "Jaguar, Jellyfish, Jet, Jewelry"},
    {'S', "Ship, Ski, Snow, Soccer, Squirrel, Storm, Strawberry, Subway, Summer, Sunset"},
    {'U', "Umbrella, Unicorn"},
    {'Z', "Zebra, Zip, Zoo, Zucchini"},
};

// One count per letter, indexed by letter - 'A'. They add up to 157, and each must equal the
// length of that letter's list in kBritishLetterWords, because the test checks both.
const std::vector<int> kBritishCounts = {5, 13, 9, 5, 7,  7, 8, 5, 5, 4, 7, 5, 6,
                                         5, 5,  9, 3, 10, 8, 8, 3, 3, 8, 2, 4, 3};
// The American counts differ where the words do. A has 4 once Aubergine goes, S has 10 with Soccer
// and Subway, and Z has 4 with Zucchini. The total stays 157 because six words leave and six come
// in.
const std::vector<int> kAmericanCounts = {4, 13, 8, 5, 8,  6,  8, 5, 5, 4, 7, 5, 6,
                                          5, 5,  9, 3, 10, 10, 8, 2, 3, 8, 2, 4, 4};

// Letters absent from the American differences fall back to the British list, so the American
// table must repeat those groups word for word. at() throws for a letter outside A to Z; the
// callers pass only A to Z.
std::vector<std::string> expectedLetterWords(char letter, bool american)
{
    if (american && kAmericanLetterWordsThatDiffer.count(letter))
        return splitList(kAmericanLetterWordsThatDiffer.at(letter));
    return splitList(kBritishLetterWords.at(letter));
}

// British spellings of the sentences and the American ones that replace them.
const std::vector<std::pair<std::string, std::string>> kSpellings = {
    {"colour", "color"},   {"colours", "colors"},   {"coloured", "colored"},   {"colourful", "colorful"},
    {"flavour", "flavor"}, {"flavours", "flavors"}, {"favourite", "favorite"}, {"grey", "gray"},
};

// Sentences whose American counterpart differs in usage, not only in spelling.
const std::map<std::string, std::string> kUsage = {
    {"An ambulance takes ill people to hospital.", "An ambulance takes sick people to the hospital."},
    {"We go to the shops in our car.", "We go to the store in our car."},
    {"The cat purrs when I stroke her.", "The cat purrs when I pet her."},
    {"A cherry has a stone inside.", "A cherry has a pit inside."},
    {"The optician checks my eyes.", "The eye doctor checks my eyes."},
    {"The kitten plays with a ball of wool.", "The kitten plays with a ball of yarn."},
    {"Do up your zip when it is cold outside.", "Zip up your coat when it is cold outside."},
};

// Position of `word` in `text` as a whole word (not inside a longer word), from `from` on.
size_t findWholeWord(const std::string& text, const std::string& word, size_t from = 0)
{
    // The cast keeps std::isalpha from receiving a negative char, which it does not accept.
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // After each rejected hit the search restarts one character later, so a hit inside a longer
    // word ("colour" in "colours") does not hide a later whole-word one. Matching is
    // case-sensitive.
    for (size_t at = text.find(word, from); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        // Only letters bind a match to its neighbours. A digit, hyphen, blank or punctuation mark
        // is a boundary, so "grey" is found in "grey-blue" and "grey." but not in "greyhound".
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
            return at;
    }
    return std::string::npos;
}

bool hasWholeWord(const std::string& text, const std::string& word)
{
    return findWholeWord(text, word) != std::string::npos;
}

// Applies each pair in turn to every whole-word occurrence, so "My favourite colour is grey."
// becomes "My favorite color is gray." The next search starts past the inserted text, so an
// American form is never rescanned. Because matching is case-sensitive, only lower-case forms are
// replaced.
std::string toAmerican(std::string sentence)
{
    for (const auto& [british, american] : kSpellings)
        for (size_t at = findWholeWord(sentence, british); at != std::string::npos;
             at = findWholeWord(sentence, british, at + american.size()))
            sentence.replace(at, british.size(), american);
    return sentence;
}

// Uses the same unsigned-char cast as isLetter, here for std::tolower.
std::string lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Whether the sentence names the word, written apart, together or hyphenated ("Water Melon" as
// "watermelon", "X ray" as "X-ray"); case ignored.
bool names(const std::string& sentence, const std::string& word)
{
    // Lower-cases both sides and drops their blanks and hyphens, so "X ray" becomes "xray" and
    // matches "X-ray", and "Water Melon" matches "watermelon". It is a substring search, so a word
    // also counts as named when it sits inside a longer word.
    const auto squeeze = [](const std::string& text) {
        std::string out;
        for (const char c : lower(text))
            if (c != ' ' && c != '-')
                out += c;
        return out;
    };
    return squeeze(sentence).find(squeeze(word)) != std::string::npos;
}

// Blanks and case ignored.
std::string sortKey(const std::string& word)
{
    // "Blue Car" becomes "bluecar", which sorts after "blueberry" because 'b' < 'c'; that is why
    // Blueberry precedes Blue Car in the lists.
    return lower(wordKey(word));
}

// std::is_sorted with a strict less-than accepts equal neighbours, so duplicate words pass this
// check; the subject test looks for duplicates separately.
bool sortedIgnoringBlanksAndCase(const std::vector<std::string>& words)
{
    return std::is_sorted(words.begin(), words.end(),
                          [](const std::string& a, const std::string& b) { return sortKey(a) < sortKey(b); });
}

// Holds a table file as read: the raw bytes for the size check, the lines without their CR LF, and
// whether every line end was CR LF. A missing file leaves all three empty or false.
struct Table {
    std::string bytes;
    std::vector<std::string> lines;
    bool crLf = false;
};

// Tables live under DATA/<name>.txt. A missing file records a non-fatal failure and returns the
// empty table, so the caller's own count and content checks still run and report.
Table loadTable(const std::string& name)
{
    Table table;
    const auto bytes = readFile(resourcePath("DATA/" + name + ".txt"));
    if (!bytes) {
        ADD_FAILURE() << name << " is missing";
        return table;
    }
    table.bytes = *bytes;
    table.lines = splitCrLf(table.bytes, table.crLf);
    return table;
}

// The layout rules every table keeps: CR LF after every line, printable ASCII, no "|", no empty
// line, no blank at either end of a line.
void expectPlainLines(const std::string& name, const Table& table)
{
    // crLf stays false for a missing file as well, so this check fails in that case too.
    EXPECT_TRUE(table.crLf) << name << ": every line must end with CR LF, the last included";
    for (size_t i = 0; i < table.lines.size(); ++i) {
        const std::string& line = table.lines[i];
        SCOPED_TRACE(name + " line " + std::to_string(i + 1) + ": '" + line + "'");
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find('|'), std::string::npos);
        // Printable ASCII runs from 0x20 to 0x7E. A tab, DEL or any byte of a multi-byte UTF-8
        // character fails, whether char is signed or not.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7f; }));
        // This guards front() and back(), which must not be called on an empty string; an empty
        // line has already failed the check above.
        if (!line.empty()) {
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
        }
    }
}

// Holds one word line followed by its three sentence lines.
struct WordRecord {
    std::string word;
    std::vector<std::string> sentences;
};

// Parses a letters table into its groups; fails the test on any structural fault.
std::map<char, std::vector<WordRecord>> parseLettersTable(const std::string& name, const Table& table)
{
    // Each group is a letter line, a count line, then count records of four lines each. With 157
    // words that makes 26 × 2 + 157 × 4 = 680 lines, the size the test expects.
    std::map<char, std::vector<WordRecord>> groups;
    size_t at = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The letter and count lines must both remain; otherwise the groups parsed so far are
        // returned.
        if (at + 2 > table.lines.size()) {
            ADD_FAILURE() << name << " ends before the group of " << letter;
            return groups;
        }
        // A wrong letter line is recorded but parsing goes on, so every mismatch after a misplaced
        // group is reported too.
        EXPECT_EQ(table.lines[at], std::string(1, letter)) << name << " line " << at + 1;
        const std::string& countLine = table.lines[at + 1];
        // The line must be digits only before it reaches std::stoul, which would throw on letters
        // and would accept a sign or leading blanks.
        const bool numeric = !countLine.empty() && std::all_of(countLine.begin(), countLine.end(),
                                                               [](char c) { return std::isdigit(uint8_t(c)); });
        if (!numeric) {
            ADD_FAILURE() << name << ": count line of " << letter << " is '" << countLine << "'";
            return groups;
        }
        const size_t count = std::stoul(countLine);
        at += 2;
        // The loop stops early when fewer than four lines remain, leaving a short group that the
        // caller's count check reports. A count that is too high eats into the next group, whose
        // letter check then fails.
        for (size_t i = 0; i < count && at + 4 <= table.lines.size(); ++i, at += 4)
            groups[letter].push_back(
                {table.lines[at], {table.lines[at + 1], table.lines[at + 2], table.lines[at + 3]}});
    }
    // at must land exactly on the end: lines after Z, or groups that consume too few lines, leave
    // it short.
    EXPECT_EQ(at, table.lines.size()) << name << " has lines after the group of Z";
    return groups;
}

// The parameter is false for the British table and true for the American one.
class LettersTable : public ::testing::TestWithParam<bool> {};

TEST_P(LettersTable, HasTheWordsOfEveryLetterInOrderWithThreeSentencesEach)
{
    const bool american = GetParam();
    const std::string name = american ? "US_INF" : "ENG_INF";
    const Table table = loadTable(name);
    expectPlainLines(name, table);
    // 680 lines = 26 letter lines + 26 count lines + 157 words × 4 lines.
    EXPECT_EQ(table.lines.size(), 680u);

    const auto groups = parseLettersTable(name, table);
    const auto& counts = american ? kAmericanCounts : kBritishCounts;
    size_t words = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        SCOPED_TRACE(name + " letter " + std::string(1, letter));
        const auto it = groups.find(letter);
        // A missing group is checked as empty, so the count and word checks below still report it.
        const std::vector<WordRecord> records = it == groups.end() ? std::vector<WordRecord>{} : it->second;
        EXPECT_EQ(int(records.size()), counts[size_t(letter - 'A')]);
        std::vector<std::string> found;
        for (const WordRecord& record : records) {
            found.push_back(record.word);
            for (const std::string& sentence : record.sentences) {
                EXPECT_GE(sentence.size(), 2u);
                EXPECT_NE(std::string(".?!").find(sentence.back()), std::string::npos) << sentence;
                EXPECT_TRUE(std::isupper(uint8_t(sentence.front()))) << sentence;
                // Each sentence must name its own word, compared through names() without blanks,
                // hyphens or case.
                EXPECT_TRUE(names(sentence, record.word)) << "'" << sentence << "' does not name " << record.word;
            }
        }
        EXPECT_EQ(found, expectedLetterWords(letter, american));
        EXPECT_TRUE(sortedIgnoringBlanksAndCase(found));
        words += records.size();
    }
    EXPECT_EQ(words, 157u);

    // The letter lines are the only lines of a single letter.
    size_t oneLetterLines = 0;
    // Count lines are digits, and words and sentences are longer than one character, so a
    // one-letter word or sentence would push this above 26.
    for (const std::string& line : table.lines)
        oneLetterLines += line.size() == 1 && std::isalpha(uint8_t(line[0]));
    EXPECT_EQ(oneLetterLines, 26u);
}

TEST_P(LettersTable, StartsWithTheAirplaneRecord)
{
    // Both tables open the same way except for the count: the American A group has 4 words, and
    // the British one has 5 because it includes Aubergine.
    const Table table = loadTable(GetParam() ? "US_INF" : "ENG_INF");
    ASSERT_GE(table.lines.size(), 6u);
    const std::vector<std::string> start(table.lines.begin(), table.lines.begin() + 6);
    const std::vector<std::string> expected = {"A",
                                               GetParam() ? "4" : "5",
                                               "Airplane",
                                               "An Airplane can fly very high.",
                                               "I go on my holidays by an airplane.",
                                               "An airplane can be very noisy."};
    EXPECT_EQ(start, expected);
}

// The name generator makes the test names end in ENG_INF or US_INF instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(BritishAndAmerican, LettersTable, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "US_INF" : "ENG_INF"; });

// For every word the two tables share, American sentence i must equal British sentence i, first
// swapped through kUsage when it is listed there, then respelled by toAmerican.
TEST(LettersTables, SharedWordsDifferOnlyInAmericanSpellingAndUsage)
{
    const auto british = parseLettersTable("ENG_INF", loadTable("ENG_INF"));
    const auto american = parseLettersTable("US_INF", loadTable("US_INF"));
    // Keyed by word, so each American record finds its British counterpart whatever group it sits
    // in.
    std::map<std::string, std::vector<std::string>> britishSentences;
    for (const auto& [letter, records] : british)
        for (const WordRecord& r : records)
            britishSentences[r.word] = r.sentences;

    size_t shared = 0;
    std::set<std::string> britishSpellingsUsed;
    std::set<std::string> usagesUsed;
    for (const auto& [letter, records] : american) {
        for (const WordRecord& r : records) {
            const auto it = britishSentences.find(r.word);
            // The American-only words (Chili, Eggplant, Jewelry, Soccer, Subway, Zucchini) have no
            // British sentences to compare with.
            if (it == britishSentences.end())
                continue;
            ++shared;
            for (size_t i = 0; i < 3; ++i) {
                const auto usage = kUsage.find(it->second[i]);
                if (usage != kUsage.end())
                    usagesUsed.insert(usage->first);
                // The kUsage replacement also goes through toAmerican, so a replacement sentence
                // written with a British spelling is still respelled.
                EXPECT_EQ(r.sentences[i], toAmerican(usage == kUsage.end() ? it->second[i] : usage->second)) << r.word;
                for (const auto& [british, american] : kSpellings)
                    if (hasWholeWord(it->second[i], british))
                        britishSpellingsUsed.insert(british);
            }
        }
    }
    // 157 American words minus the six American-only ones gives 151.
    EXPECT_EQ(shared, 151u);
    // Every kUsage entry must be met at least once, so the map cannot keep a pair that no sentence
    // uses.
    EXPECT_EQ(usagesUsed.size(), kUsage.size());
    // The British table really uses the British forms the American one replaces.
    for (const char* form : {"colour", "colours", "coloured", "flavour"})
        EXPECT_TRUE(britishSpellingsUsed.count(form)) << form;

    // Neither table slips into the other's spelling.
    for (const auto& [letter, records] : british)
        for (const WordRecord& r : records)
            for (const std::string& s : r.sentences)
                for (const auto& [british, american] : kSpellings)
                    EXPECT_FALSE(hasWholeWord(lower(s), american)) << s;
    // The sentences are lower-cased first, so a capitalised form at the start of a sentence is
    // caught here even though toAmerican would not replace it.
    for (const auto& [letter, records] : american)
        for (const WordRecord& r : records)
            for (const std::string& s : r.sentences)
                for (const auto& [british, american] : kSpellings)
                    EXPECT_FALSE(hasWholeWord(lower(s), british)) << s;
}

// Subject tables: (subject, British words, American words where they differ).
struct Subject {
    // key is the subject line as written in the table. An empty american means the American table
    // repeats the British words.
    std::string key;
    std::string british;
    std::string american;
};

// Each subject becomes a key line, a count line and its words. The British words add up to 159
// (31, 17, 15, 14, 9, 23, 10, 10, 15, 15), so the table has 10 × 2 + 159 = 179 lines; the American
// swaps keep every count.
const std::vector<Subject> kSubjects = {
    {"ANIMALS",
     "Bear, Camel, Dolphin, Duck, Eagle, Elephant, Emu, Giraffe, Goose, Hippopotamus, "
     "Horse, Hyena, Ibis, Jaguar, Jellyfish, Kangaroo, Koala, Kookaburra, Lion, Nest, "
     "Quail, Quokka, Rhinoceros, Squirrel, Tiger, Turtle, Unicorn, Wallaby, Whale, "
     "Zebra, Zoo",
     ""},
    {"COLORS",
     "Black shoe, Blue car, Blue sea, Brown bag, Green frog, Green plant, Orange flower, "
     "Orange pencil, Pink flowers, Purple glove, Red guitar, Red telephone, "
     "Violet flowers, White cup, White flowers, Yellow balloons, Yellow flowers",
     ""},
    {"FRUIT",
     "Apple, Banana, Blackberry, Blueberry, Cherry, Grape, Kiwi fruit, Lemon, Lime, "
     "Mango, Melon, Orange, Pineapple, Strawberry, Watermelon",
     ""},
    {"GENERAL",
     "Ear, Egg, Eye, Ice cream, Jewellery, Key, Knife and fork, Noodles, Nose, Nut, "
     "Queen, X ray, Yoghurt, Zip",
     "Ear, Egg, Eye, Ice cream, Jewelry, Key, Knife and fork, Noodles, Nose, Nut, Queen, X ray, "
     "Yoghurt, Zip"},
    {"MUSICAL", "Drum, Flute, Guitar, Mandolin, Piano, Recorder, Trumpet, Violin, Xylophone", ""},
    {"NATURAL",
     "Autumn, Cloud, Coast, Earth, Fog, Frost, Ice, Island, Lightning, Moon, Night, "
     "Ocean, Rain, Rainbow, Rock, Snow, Storm, Summer, Sunset, Umbrella, Volcano, Wind, "
     "Winter",
     ""},
    {"PETS", "Cat, Dog, Fish, Hamster, Iguana, Kitten, Parrot, Rabbit, Tortoise, Tropical fish", ""},
    {"SPORTS",
     "Baseball, Basketball, Diving, Fishing, Football, Golf, Ping pong, Running, Ski, "
     "Whistle",
     "Baseball, Basketball, Diving, Fishing, Golf, Ping Pong, Running, Ski, Soccer, Whistle"},
    {"TRANSPORT",
     "Airplane, Ambulance, Bicycle, Bus, Car, Ferry, Helicopter, Jet, Motorcycle, "
     "Ship, Tractor, Train, Truck, Underground, Yacht",
     "Airplane, Ambulance, Bicycle, Bus, Car, Ferry, Helicopter, Jet, Motorcycle, Ship, Subway, "
     "Tractor, Train, Truck, Yacht"},
    {"VEGETABLES",
     "Aubergine, Broccoli, Carrot, Chilli, Corn, Courgette, Garlic, Lettuce, "
     "Mushroom, Onion, Pea, Potato, Pumpkin, Radish, Tomato",
     "Broccoli, Carrot, Chili, Corn, Eggplant, Garlic, Lettuce, Mushroom, Onion, Pea, Potato, "
     "Pumpkin, Radish, Tomato, Zucchini"},
};

class SubjectTable : public ::testing::TestWithParam<bool> {};

TEST_P(SubjectTable, HasTheTenSubjectsWithTheirWords)
{
    const bool american = GetParam();
    const std::string name = american ? "US_WRDS" : "ENG_WRDS";
    const Table table = loadTable(name);
    expectPlainLines(name, table);
    EXPECT_EQ(table.lines.size(), 179u);

    std::vector<std::string> expected;
    for (const Subject& s : kSubjects) {
        // An empty American list falls back to the British words.
        const auto words = splitList(american && !s.american.empty() ? s.american : s.british);
        EXPECT_TRUE(sortedIgnoringBlanksAndCase(words)) << s.key;
        // A set the same size as the list means no word appears twice, which the sort check cannot
        // catch.
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << s.key;
        expected.push_back(s.key);
        expected.push_back(std::to_string(words.size()));
        expected.insert(expected.end(), words.begin(), words.end());
    }
    // Comparing the whole sequence checks the subject order, the counts and the words in one step;
    // any extra or missing line fails it.
    EXPECT_EQ(table.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(BritishAndAmerican, SubjectTable, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "US_WRDS" : "ENG_WRDS"; });

// The 157 words are sorted by sortKey, and expectedWordList derives the American list from this
// one.
const char* const kBritishWordList =
    "Airplane, Ambulance, Apple, Aubergine, Autumn, Banana, Baseball, Basketball, Bear, Bicycle, "
    "Blackberry, Black Shoe, Blueberry, Blue Car, Blue Sea, Broccoli, Brown Bag, Bus, Camel, Car, "
    "Carrot, Cat, Cherry, Chilli, Cloud, Corn, Diving, Dog, Dolphin, Drum, Duck, Eagle, Ear, "
    "Earth, Egg, Elephant, Emu, Eye, Ferry, Fish, Fishing, Flute, Fog, Football, Frost, Garlic, "
    "Giraffe, Golf, Goose, Grape, Green Frog, Green Plant, Guitar, Hamster, Helicopter, "
    "Hippopotamus, Horse, Hyena, Ibis, Ice, Ice Cream, Iguana, Island, Jaguar, Jellyfish, Jet, "
    "Jewellery, Kangaroo, Key, Kitten, Kiwi Fruit, Knife and Fork, Koala, Kookaburra, Lemon, "
    "Lettuce, Lightning, Lime, Lion, Mandolin, Mango, Melon, Moon, Motorcycle, Mushroom, Nest, "
    "Night, Noodles, Nose, Nut, Ocean, Onion, Orange, Orange Flower, Orange Pencil, Parrot, Pea, "
    "Piano, Pineapple, Ping Pong, Pink Flowers, Potato, Pumpkin, Purple Glove, Quail, Queen, "
    "Quokka, Rabbit, Radish, Rain, Rainbow, Recorder, Red Guitar, Red Telephone, Rhinoceros, Rock, "
    "Running, Ship, Ski, Snow, Squirrel, Storm, Strawberry, Summer, Sunset, Tiger, Tomato, "
    "Tortoise, Tractor, Train, Tropical Fish, Truck, Turtle, Umbrella, Underground, Unicorn, "
    "Violet Flowers, Violin, Volcano, Wallaby, Water Melon, Whale, Whistle, White Cup, "
    "White Flowers, Wind, Winter, X ray, Xylophone, Yacht, Yellow Balloons, Yellow Flowers, "
    "Yoghurt, Zebra, Zip, Zoo, Zucchini";

std::vector<std::string> expectedWordList(bool american)
{
    auto words = splitList(kBritishWordList);
    if (!american)
        return words;
    // Each of the five respellings changes its word's sort position, so the list must be sorted
    // again.
    const std::map<std::string, std::string> spelling = {{"Aubergine", "Eggplant"},
                                                         {"Chilli", "Chili"},
                                                         {"Football", "Soccer"},
                                                         {"Jewellery", "Jewelry"},
                                                         {"Underground", "Subway"}};
    for (std::string& w : words)
        if (spelling.count(w))
            w = spelling.at(w);
    // stable_sort keeps the order of words whose keys tie. Eggplant, for example, moves from
    // fourth place to just after Egg.
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return sortKey(a) < sortKey(b); });
    return words;
}

class WordList : public ::testing::TestWithParam<bool> {};

TEST_P(WordList, HoldsTheWordsSortedByItsOwnSpelling)
{
    const bool american = GetParam();
    const std::string name = american ? "US_PICANDWORDS" : "ENG_PICANDWORDS";
    const Table table = loadTable(name);
    expectPlainLines(name, table);
    EXPECT_EQ(table.lines.size(), 157u);
    // Each line adds two bytes of CR LF, leaving 1368 - 157 × 2 = 1054 word characters for the
    // British list. The five respellings are 11 characters shorter in all (9→8, 6→5, 8→6, 9→7,
    // 11→6), which gives 1357.
    EXPECT_EQ(table.bytes.size(), american ? 1357u : 1368u);
    EXPECT_EQ(table.lines, expectedWordList(american));
    EXPECT_TRUE(sortedIgnoringBlanksAndCase(table.lines));

    size_t longest = 0;
    size_t withBlanks = 0;
    for (const std::string& line : table.lines) {
        // Letters and blanks only, so "X ray" must be written with a blank, not a hyphen.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || std::isalpha(uint8_t(c)); }))
            << line;
        EXPECT_TRUE(std::isupper(uint8_t(line.front()))) << line;
        longest = std::max(longest, line.size());
        withBlanks += line.find(' ') != std::string::npos;
    }
    // The longest word is Yellow Balloons, at 15 characters, in both lists.
    EXPECT_EQ(longest, 15u);
    // The lists hold 24 two-part words. None of the five respellings contains a blank, so both
    // lists have the same count.
    EXPECT_EQ(withBlanks, 24u);
}

INSTANTIATE_TEST_SUITE_P(BritishAndAmerican, WordList, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "US" : "ENG"; });

TEST(WordLists, AgreeOutsideTheLinesTheRespellingsMove)
{
    const Table british = loadTable("ENG_PICANDWORDS");
    const Table american = loadTable("US_PICANDWORDS");
    ASSERT_EQ(british.lines.size(), american.lines.size());
    for (size_t i = 0; i < british.lines.size(); ++i) {
        const size_t line = i + 1;
        if (line <= 3 || line >= 136) {
            EXPECT_EQ(british.lines[i], american.lines[i]) << "line " << line;
        }
    }
    EXPECT_NE(british.lines[3], american.lines[3]);      // line 4: Aubergine / Autumn
    EXPECT_NE(british.lines[134], american.lines[134]);  // line 135: Underground / Unicorn
}

}  // namespace
