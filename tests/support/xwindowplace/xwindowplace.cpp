#include "xwindowplace.h"

#include <QWidget>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *connection()
{
    static xcb_connection_t *own = [] {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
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
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return QRect();
    const auto id = xcb_window_t(window->winId());
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return QRect();
    const xcb_window_t root = geometry->root;
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);
    xcb_translate_coordinates_reply_t *onRoot
        = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (!onRoot)
        return QRect();
    const QPoint topLeft(onRoot->dst_x, onRoot->dst_y);
    std::free(onRoot);
    return QRect(topLeft, size);
}
