// How a look shows: pointers (with one window-system cursor per custom image) and window icons.
#include "platform/forms/Look.h"
#include "platform/forms/Impl.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <list>

namespace qby::detail {

namespace {

// One cursor per image and hot spot: every picture button shows the same pointer, and copies of a
// QCursor share one cursor of the window system. The last few are kept (used on the user-interface
// thread only).
QCursor CustomCursor(const Picture::Data& data)
{
    struct Made {
        qint64 image;
        int hotX;
        int hotY;
        QCursor cursor;
    };
    static auto& made = *new std::list<Made>;  // never destroyed: cursors outlive statics
    constexpr std::size_t kKept = 8;
    const qint64 image = data.image().cacheKey();
    for (auto it = made.begin(); it != made.end(); ++it) {
        if (it->image == image && it->hotX == data.hotX && it->hotY == data.hotY) {
            made.splice(made.begin(), made, it);
            return it->cursor;
        }
    }
    made.push_front({image, data.hotX, data.hotY, QCursor(QPixmap::fromImage(data.image()), data.hotX, data.hotY)});
    if (made.size() > kKept)
        made.pop_back();
    return made.front().cursor;
}

// The image a picture shows; null for an empty picture, or one whose bytes do not decode.
const QImage* ShownImage(const Picture& picture)
{
    const Picture::Data* data = picture.data();
    return data && !data->image().isNull() ? &data->image() : nullptr;
}

}  // namespace

std::optional<QCursor> CursorFor(int mousePointer, const Picture& icon)
{
    switch (mousePointer) {
    case vbArrow: return QCursor(Qt::ArrowCursor);
    case vbCrosshair: return QCursor(Qt::CrossCursor);
    case vbIbeam: return QCursor(Qt::IBeamCursor);
    case vbSizeAll: return QCursor(Qt::SizeAllCursor);
    case vbSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case vbSizeNS: return QCursor(Qt::SizeVerCursor);
    case vbSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case vbSizeWE: return QCursor(Qt::SizeHorCursor);
    case vbUpArrow: return QCursor(Qt::UpArrowCursor);
    case vbHourglass: return QCursor(Qt::WaitCursor);
    case vbNoDrop: return QCursor(Qt::ForbiddenCursor);
    case vbArrowHourglass: return QCursor(Qt::BusyCursor);
    case vbArrowQuestion: return QCursor(Qt::WhatsThisCursor);
    case vbCustom:
        if (ShownImage(icon) != nullptr)
            return CustomCursor(*icon.data());
        return std::nullopt;
    default: return std::nullopt;
    }
}

void ShowPointer(QWidget& widget, const Look& look)
{
    if (const std::optional<QCursor> cursor = CursorFor(look.mousePointer, look.mouseIcon))
        widget.setCursor(*cursor);
    else
        widget.unsetCursor();
}

void ShowWindowIcon(QWidget& window, const Picture& icon)
{
    const QImage* image = ShownImage(icon);
    window.setWindowIcon(image ? QIcon(QPixmap::fromImage(*image)) : QIcon());
}

}  // namespace qby::detail
