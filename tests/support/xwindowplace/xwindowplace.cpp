/*
 * Asks the X server over xcb about a widget's native window and turns the replies into a rectangle
 * or a yes or no. The queries share one connection, opened at the first call, and wait for each
 * reply, copy what they need and free it before they go on. No connection, no native window or a
 * null reply ends in an empty rectangle or false. ToldPlace sends no requests: it starts from the
 * widget's geometry and follows the move and resize events that reach the native window.
 */
#include "xwindowplace.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *connection()
{
    // Runs once, at the first call; a failed connect is kept as null, so later calls give up at
    // once and do not try again.
    static xcb_connection_t *own = [] {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            // xcb_connect returns an object even when it fails, so the error test decides, and the
            // object still has to be given back.
            xcb_disconnect(c);
            return static_cast<xcb_connection_t *>(nullptr);
        }
        return c;
    }();
    return own;
}

} // namespace

QRect xWindowPlace(const QWidget *window)
{
    xcb_connection_t *c = connection();
    // winId() would create a native window where there is none, so the attribute is tested first
    // and the query leaves the widget as it was.
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return QRect();
    const auto id = xcb_window_t(window->winId());
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return QRect();
    const xcb_window_t root = geometry->root;
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);
    // The geometry's own x and y count from the parent, which may be a frame, so the window's (0,
    // 0) is translated to the root instead: a window at (4, 24) in a frame at (100, 100) gives
    // (104, 124).
    xcb_translate_coordinates_reply_t *onRoot
        = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (!onRoot)
        return QRect();
    const QPoint topLeft(onRoot->dst_x, onRoot->dst_y);
    std::free(onRoot);
    return QRect(topLeft, size);
}

bool xWindowFramed(const QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window->winId())), nullptr);
    if (!tree)
        return false;
    const bool framed = tree->parent != tree->root;
    std::free(tree);
    if (framed)
        return true;
    // Let go of fully once its state is withdrawn (or gone).
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 8, "WM_STATE"), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t state = atom->atom;
    std::free(atom);
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window->winId()), state, state, 0, 2), nullptr);
    if (!property)
        return false;
    // A window without the property still gets a reply, with length 0, so the length in bytes is
    // tested before the value is read. State 0 is withdrawn.
    const bool held = xcb_get_property_value_length(property) >= 4
                      && *static_cast<const quint32 *>(xcb_get_property_value(property)) != 0;
    std::free(property);
    return held;
}


bool xWindowActive(const QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 18, "_NET_ACTIVE_WINDOW"), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t active = atom->atom;
    std::free(atom);
    xcb_get_property_reply_t *property
        = xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, active, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!property)
        return false;
    const bool is = xcb_get_property_value_length(property) >= 4
                    && *static_cast<const xcb_window_t *>(xcb_get_property_value(property)) == xcb_window_t(window->winId());
    std::free(property);
    return is;
}

namespace {

// The window's own top window among the root's children: its frame, or the
// window itself when it has none.
xcb_window_t topOf(xcb_connection_t *c, xcb_window_t id, xcb_window_t *root)
{
    // Climbs parent by parent until the next one up is the root: from a window inside a decoration
    // inside a frame it returns the frame. `root` is set on the way for the caller.
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        *root = tree->root;
        std::free(tree);
        if (parent == *root || parent == XCB_WINDOW_NONE)
            return id;
        id = parent;
    }
}

} // namespace

bool xWindowAbove(const QWidget *upper, const QWidget *lower)
{
    xcb_connection_t *c = connection();
    if (!c || !upper->testAttribute(Qt::WA_WState_Created) || !lower->testAttribute(Qt::WA_WState_Created))
        return false;
    xcb_window_t root = XCB_WINDOW_NONE;
    const xcb_window_t up = topOf(c, xcb_window_t(upper->winId()), &root);
    const xcb_window_t low = topOf(c, xcb_window_t(lower->winId()), &root);
    // Two widgets under the same top window have no order among the root's children.
    if (up == XCB_WINDOW_NONE || low == XCB_WINDOW_NONE || up == low)
        return false;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return false;
    // The root's children come bottom first.
    const xcb_window_t *children = xcb_query_tree_children(tree);
    // -1 means not found: a window may have gone since its top was looked up, and then the answer
    // is false.
    int upAt = -1;
    int lowAt = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (children[i] == up)
            upAt = i;
        else if (children[i] == low)
            lowAt = i;
    }
    // `children` points into the reply, so it is freed only after the loop.
    std::free(tree);
    return upAt >= 0 && lowAt >= 0 && upAt > lowAt;
}

ToldPlace::ToldPlace(QWidget *window)
    : QObject(window), m_place(window->geometry())
{
    // Only a native window that exists by now is watched; without one the place stays as the
    // constructor took it.
    if (QWindow *native = window->windowHandle())
        native->installEventFilter(this);
}

bool ToldPlace::eventFilter(QObject *, QEvent *event)
{
    // Each event carries one half of the place, so the other half is kept.
    if (event->type() == QEvent::Move)
        m_place.moveTopLeft(static_cast<QMoveEvent *>(event)->pos());
    else if (event->type() == QEvent::Resize)
        m_place.setSize(static_cast<QResizeEvent *>(event)->size());
    // The event is only looked at and goes on to the window.
    return false;
}
