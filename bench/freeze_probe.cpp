// How long a window's thread leaves it frozen, as the X server sees it:
//   freeze_probe WINDOW SECONDS
// sends the window a window manager's ping (_NET_WM_PING) every 10 ms for SECONDS seconds and
// prints "<longest wait for an answer in ms> <pings> <answered>". The toolkit answers a ping from
// the thread that runs the window's events, so the longest wait is the longest time that thread
// did not handle events (a ping still unanswered at the end counts until then).
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: freeze_probe WINDOW SECONDS\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const auto length = std::chrono::duration<double>(std::atof(argv[2]));
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "freeze_probe: cannot connect to the X server\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    // Answers are sent to the root window, for whoever listens to its structure.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = Atom(connection, "_NET_WM_PING");

    std::map<uint32_t, Clock::time_point> unanswered;
    Clock::duration longest{};
    uint32_t sent = 0;
    uint32_t answered = 0;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(length);
    Clock::time_point nextPing = start;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < end) {
        const Clock::time_point now = Clock::now();
        if (now >= nextPing) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = protocols;
            event.data.data32[0] = ping;
            event.data.data32[1] = ++sent;  // the timestamp field carries the ping's number
            event.data.data32[2] = window;
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
            xcb_flush(connection);
            unanswered[sent] = now;
            nextPing = now + std::chrono::milliseconds(10);
        }
        poll(&watched, 1, 5);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == protocols && message->data.data32[0] == ping) {
                    auto found = unanswered.find(message->data.data32[1]);
                    if (found != unanswered.end()) {
                        longest = std::max(longest, Clock::now() - found->second);
                        unanswered.erase(found);
                        ++answered;
                    }
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
    }
    for (const auto& pending : unanswered)
        longest = std::max(longest, Clock::now() - pending.second);
    std::printf("%.0f %u %u\n", Milliseconds(longest), sent, answered);
    xcb_disconnect(connection);
    return 0;
}
