// ListBox: a list of strings; its members, its loaded part (painting, events) and how a design
// builds it.
#include "platform/forms/ListBox.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/Impl.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace qby::detail {

// Holds a list box's strings, its sorted flag and the selected index on its loaded part,
// ListBoxImpl, which the ListBox proxy edits and reads under a DispatchScope. Removing or clearing
// items adjusts listIndex so that it stays -1 or points at the same item, and each edit asks the
// widget to repaint. paint draws the rows from the top in the look's font, highlights the selected
// one and stops at the bottom of the widget. Clicks go to the proxy's Click event, and build
// applies the common design properties plus Sorted.
class ListBoxImpl : public VisualImpl {
public:
    ListBoxImpl(ListBox* proxy, FormLive& live, ContainerNode* container);
    std::vector<std::string> items;
    bool sorted = false;
    // Index of the selected item, or -1 when none is selected.
    int listIndex = -1;
    void paint(QPainter& painter) override;
    void raiseClick() override;
};

ListBoxImpl::ListBoxImpl(ListBox* proxy, FormLive& live, ContainerNode* container)
    : VisualImpl(proxy, live, container, true)
{
    // A list draws on window colours rather than the button colours a Look starts with.
    look.back = vbWindowBackground;
    look.fore = vbWindowText;
}

void ListBoxImpl::paint(QPainter& painter)
{
    painter.fillRect(widget->rect(), ToQColor(look.back));
    const QFont font = MakeFont(look.font);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    int y = 2;
    // Rows start 2 pixels in, and the loop stops once a row would begin below the widget, so items
    // past the visible height are not drawn.
    for (std::size_t i = 0; i < items.size() && y < widget->height(); ++i) {
        const QRect line(2, y, widget->width() - 4, metrics.height());
        if (static_cast<int>(i) == listIndex) {
            // The selected row uses the system highlight colours instead of the look's.
            painter.fillRect(line, ToQColor(vbHighlight));
            painter.setPen(ToQColor(vbHighlightText));
        } else {
            painter.setPen(ToQColor(look.fore));
        }
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(items[i]));
        y += metrics.height();
    }
    // The border is drawn last so that no row paints over it.
    PaintBorder(painter, widget->rect(), 2);
}

void ListBoxImpl::raiseClick()
{
    static_cast<ListBox*>(proxy)->Click.Raise();
}

}  // namespace qby::detail

namespace qby {

using detail::DispatchScope;

ListBox::ListBox(ControlHost* host, std::string name, int index) : VisualControl(host, std::move(name), index) {}

void ListBox::AddItem(const std::string& item, std::optional<int> index)
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::ListBoxImpl>(impl());
    if (l == nullptr)
        return;
    auto& items = l->items;
    if (index) {
        // An explicit index may run from 0 to the count, where the count appends; any other index
        // is ignored. An explicit index places the item there even in a sorted list.
        if (*index < 0 || *index > static_cast<int>(items.size()))
            return;
        items.insert(items.begin() + *index, item);
    } else if (l->sorted) {
        // upper_bound keeps the list ordered by std::string comparison and puts an equal item
        // after the existing ones; for example, adding "b" to {"a","c"} lands at index 1.
        items.insert(std::upper_bound(items.begin(), items.end(), item), item);
    } else {
        items.push_back(item);
    }
    if (l->widget)
        l->widget->update();
}

void ListBox::RemoveItem(int index)
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::ListBoxImpl>(impl());
    if (l == nullptr || index < 0 || index >= static_cast<int>(l->items.size()))
        return;
    l->items.erase(l->items.begin() + index);
    // The selection follows its item: removing the selected item clears the selection, and
    // removing an earlier item shifts it down, so listIndex 3 becomes 2 after item 1 is removed.
    if (l->listIndex == index)
        l->listIndex = -1;
    else if (l->listIndex > index)
        --l->listIndex;
    if (l->widget)
        l->widget->update();
}

void ListBox::Clear()
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::ListBoxImpl>(impl())) {
        l->items.clear();
        l->listIndex = -1;
        if (l->widget)
            l->widget->update();
    }
}

std::string ListBox::List(int index)
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::ListBoxImpl>(impl());
    // An out-of-range read gives an empty string.
    if (l == nullptr || index < 0 || index >= static_cast<int>(l->items.size()))
        return std::string();
    return l->items[static_cast<std::size_t>(index)];
}

void ListBox::List(int index, const std::string& value)
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::ListBoxImpl>(impl());
    if (l == nullptr || index < 0 || index >= static_cast<int>(l->items.size()))
        return;
    l->items[static_cast<std::size_t>(index)] = value;
    if (l->widget)
        l->widget->update();
}

int ListBox::ListCount()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::ListBoxImpl>(impl());
    return l ? static_cast<int>(l->items.size()) : 0;
}

int ListBox::ListIndex()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::ListBoxImpl>(impl());
    return l ? l->listIndex : -1;
}

void ListBox::ListIndex(int value)
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::ListBoxImpl>(impl());
    // Accepts -1 to clear the selection, or the index of any existing row; other values are
    // ignored.
    if (l == nullptr || value < -1 || value >= static_cast<int>(l->items.size()))
        return;
    l->listIndex = value;
    if (l->widget)
        l->widget->update();
}

std::string ListBox::Text()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::ListBoxImpl>(impl());
    // With no selection the text is empty.
    if (l == nullptr || l->listIndex < 0)
        return std::string();
    return l->items[static_cast<std::size_t>(l->listIndex)];
}

void ListBox::build(detail::DesignContext& context, const Props& p)
{
    detail::ContainerNode* container = detail::ContainerOf(context, p.Container);
    auto* impl = detail::Adopt(context, std::make_unique<detail::ListBoxImpl>(this, context.live, container), *this);
    detail::ApplyCommon(*impl, p);
    // Sorted affects only later AddItem calls and does not reorder existing items.
    if (p.Sorted)
        impl->sorted = *p.Sorted;
    detail::Finish(*impl);
}

}  // namespace qby
