// Every page of the alphabet lesson, in both varieties, as the learner sees it: the three
// sentences stand apart (none wraps into the next), and the page label over the picture keeps
// its contrast on whatever the picture shows where the label stands.
#include "lessons_alphabet/AlphabetFixture.h"

#include "core/modGLOBALS.h"
#include "lessons/modPROGMAIN_Letters.h"
#include "platform/forms/Testing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace lessontest {
namespace {

// Relative luminance of a 0xRRGGBB colour (WCAG).
double luminance(std::uint32_t rgb)
{
    const auto channel = [](std::uint32_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

// The page label's black letters against the lightest of the picture under them: the label must
// read as normal text does (4.5 : 1) over every pixel around its letters.
constexpr double kLabelContrast = 4.5;
// The first two sentences end this far (a few pixels) above the next one; the third ends above
// the row of buttons under the picture.
constexpr double kSentenceGap = 60;
constexpr double kButtonRowTop = 5580;

struct PageProblem {
    std::string where, what;
};

class AlphabetPages : public AlphabetFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The darkest contrast of black against the picture inside the box around the label's letters
    // (found as the pixels the label changes), widened by two pixels.
    static double LabelContrast()
    {
        auto& label = Lesson().lbl1Of9;
        const qby::test::Snapshot with = qby::test::Grab(Lesson().picMAINWINDOW);
        label.Visible(false);
        const qby::test::Snapshot without = qby::test::Grab(Lesson().picMAINWINDOW);
        label.Visible(true);
        int left = with.width, top = with.height, right = -1, bottom = -1;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                if (with.rgb[size_t(y * with.width + x)] == without.rgb[size_t(y * with.width + x)])
                    continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (right < 0)
            return 0;  // no letters drawn
        double lightest = 1;
        for (int y = std::max(0, top - 2); y <= std::min(with.height - 1, bottom + 2); ++y)
            for (int x = std::max(0, left - 2); x <= std::min(with.width - 1, right + 2); ++x)
                lightest = std::min(lightest, luminance(without.rgb[size_t(y * with.width + x)]));
        return (lightest + 0.05) / 0.05;
    }

    static std::vector<PageProblem> ProblemsOfEveryPage()
    {
        std::vector<PageProblem> problems;
        auto& lesson = Lesson();
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            ShowLetterWord(std::string(1, letter), 1);
            const std::int32_t pages = lngItemCount;
            for (std::int32_t page = 1; page <= pages; ++page) {
                ShowLetterWord(std::string(1, letter), page);
                lesson.lbl1Of9.Caption(std::to_string(page) + " of " + std::to_string(pages));
                qby::test::ProcessEvents();
                const std::string where = ShownWord();
                for (int i = 0; i < 3; ++i) {
                    auto& sentence = lesson.lblSENTENCE1(i);
                    const double bottom = sentence.Top() + sentence.Height();
                    const double limit = i < 2 ? lesson.lblSENTENCE1(i + 1).Top() - kSentenceGap : kButtonRowTop;
                    if (bottom > limit)
                        problems.push_back({where, "sentence " + std::to_string(i + 1) + " reaches " +
                                                       std::to_string(int(bottom)) + " (limit " +
                                                       std::to_string(int(limit)) + ")"});
                }
                const double contrast = LabelContrast();
                if (contrast < kLabelContrast)
                    problems.push_back({where, "page label contrast " + std::to_string(contrast)});
            }
        }
        return problems;
    }
};

TEST_P(AlphabetPages, SentencesStandApartAndThePageLabelReads)
{
    strLanguage = GetParam();
    OpenLesson();
    const auto problems = ProblemsOfEveryPage();
    for (const auto& problem : problems)
        ADD_FAILURE() << problem.where << ": " << problem.what;
    EXPECT_TRUE(problems.empty());
}

INSTANTIATE_TEST_SUITE_P(BritishAndAmerican, AlphabetPages, ::testing::Values("ENGLISH", "AMERICAN"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lessontest
