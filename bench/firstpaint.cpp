// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "firstpaint.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts a program as a child process and times it from outside, over an X connection of its own,
// until something is drawn in one of its windows. The connection is made once in display(), which
// also asks to be told of windows created on the root. Each call to watchFirstPaint() empties the
// event queue, spawns the program and puts a damage watch on each window announced. The first
// damage event for one of those windows ends the wait; the child is then frozen, its peak memory
// read, and killed.
extern char **environ;

namespace
{

// The two requests of the X DAMAGE extension the watch needs, spoken directly: Debian ships its
// xcb binding only as a separate package, and these are a few fixed-size words.
xcb_extension_t g_damage = {"DAMAGE", 0};

constexpr std::uint8_t kQueryVersion = 0;
constexpr std::uint8_t kCreate = 1;
constexpr std::uint8_t kRawRectangles = 0; // an event for every drawing, so the first one is seen

// Sent as raw bytes, so field order and widths are the wire format. xcb_send_request fills in the
// opcodes and the length, which callers leave at zero.
struct QueryVersionRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t clientMajor;
    std::uint32_t clientMinor;
};

// Laid over a received event: the fields add up to 32 bytes, the size of a core X event.
struct DamageNotifyEvent {
    std::uint8_t responseType;
    std::uint8_t level;
    std::uint16_t sequence;
    std::uint32_t drawable;
    std::uint32_t damage;
    std::uint32_t timestamp;
    xcb_rectangle_t area;
    xcb_rectangle_t geometry;
};

struct CreateRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint32_t damage;
    std::uint32_t drawable;
    std::uint8_t level;
    // Brings the request to 16 bytes, as X counts request lengths in units of four bytes.
    std::uint8_t pad[3];
};

template <class Request>
unsigned sendRequest(xcb_connection_t *connection, Request &request, std::uint8_t opcode, bool isVoid)
{
    xcb_protocol_request_t protocol{};
    protocol.count = 1;
    protocol.ext = &g_damage;
    protocol.opcode = opcode;
    protocol.isvoid = isVoid ? 1 : 0;
    iovec parts[3];
    // xcb_send_request uses the two entries before the one it is given, so the request sits third
    // and parts + 2 is passed.
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof(Request);
    return xcb_send_request(connection, isVoid ? 0 : XCB_REQUEST_CHECKED, parts + 2, &protocol);
}

long peakRssKb(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:   51234 kB" loses its six-character label, is trimmed and split, and
    // gives 51234.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// One connection for the whole benchmark: the X server resets when its last client leaves, and a
// connection attempted during that reset fails.
struct Display {
    xcb_connection_t *connection = nullptr;
    std::uint8_t damageNotify = 0;
};

const Display *display()
{
    // Set up once; a failure is kept too, so later calls also return null.
    static Display open = [] {
        Display d;
        d.connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(d.connection))
            return Display{};
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(d.connection, &g_damage);
        if (!damage || !damage->present)
            return Display{};
        // The server assigns event numbers at run time; DamageNotify is the extension's first.
        d.damageNotify = damage->first_event;
        QueryVersionRequest version{0, 0, 0, 1, 1};
        std::free(xcb_wait_for_reply(d.connection, sendRequest(d.connection, version, kQueryVersion, false),
                                     nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(d.connection)).data->root;
        // Every window made on the root is told of: a damage watch goes on each before it can be
        // drawn.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // Only queued here: the round trip in drain() sends it before the program starts.
        xcb_change_window_attributes(d.connection, root, XCB_CW_EVENT_MASK, &mask);
        return d;
    }();
    return open.connection ? &open : nullptr;
}

// Whatever an earlier program left queued (its windows going away) is read and dropped.
void drain(xcb_connection_t *connection)
{
    // Once this reply is back, every event the server sent before it can be polled.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
}

} // namespace

FirstPaint watchFirstPaint(const QString &program, const QStringList &arguments, const QString &directory)
{
    FirstPaint result;
    const Display *x = display();
    if (!x)
        return result;
    xcb_connection_t *connection = x->connection;
    drain(connection);

    const QByteArray path = program.toLocal8Bit();
    std::vector<QByteArray> args{path};
    for (const QString &a : arguments)
        args.push_back(a.toLocal8Bit());
    // These pointers lead into args, which must not grow or go away before the spawn.
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray cwd = directory.toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.constData());
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return result;

    const int fd = xcb_get_file_descriptor(connection);
    std::set<xcb_window_t> windows; // made by this program: only their drawing counts
    // The wait in poll() is capped at 100 ms so that the 30 s limit is still checked when no event
    // comes.
    while (!result.ok && clock.elapsed() < 30000) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, 100);
            continue;
        }
        // The top bit only marks events sent by another client.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            windows.insert(created->window);
            CreateRequest create{};
            create.damage = xcb_generate_id(connection);
            create.drawable = created->window;
            create.level = kRawRectangles;
            sendRequest(connection, create, kCreate, true);
            // Without the flush the request could sit in the buffer while the loop sleeps.
            xcb_flush(connection);
        } else if (type == x->damageNotify &&
                   windows.count(reinterpret_cast<DamageNotifyEvent *>(event)->drawable)) {
            // Read before the stop signal and the /proc lookup, so neither is counted.
            result.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            ::kill(pid, SIGSTOP);
            result.hwmKb = peakRssKb(pid);
            result.ok = true;
        }
        std::free(event);
    }
    ::kill(pid, SIGKILL);
    // Reaps the child after success, timeout or a lost connection alike.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return result;
}
