/*
 * Maps a letter button's index, 0 to 25, to its letter, its left position and its picture design;
 * the two rows share the 13 left positions.
 */
#include "lessons/LetterButtons.h"

#include "controls/WindowDesign.h"

#include <array>

namespace {

constexpr std::array<double, 13> kRowLefts = {405,  1110, 1830, 2520, 3210, 3930, 4635,
                                              5340, 6045, 6750, 7455, 8160, 8865};

}  // namespace

std::string LetterOfButton(int index)
{
    if (index < 0 || index > 25)
        return "";
    return std::string(1, static_cast<char>('A' + index));
}

double LetterButtonLeft(int index)
{
    // The double modulo keeps any index in range: 14 gives column 1 (1110), and -1 gives column 12
    // (8865).
    return kRowLefts[static_cast<std::size_t>(((index % 13) + 13) % 13)];
}

qby::PropertyBag LetterButtonDesign(int index)
{
    return PictureButtonDesign("LETTERS", LetterOfButton(index), /*withDisabledPicture=*/true);
}
