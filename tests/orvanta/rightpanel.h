#pragma once

#include <QFile>
#include <QScrollBar>
#include <QString>

// The main window's right panel: its width, and the width of the scroll bar
// that the global style gives its pages and that covers their right edge.
namespace RightPanel {

constexpr int Width = 332;

inline int scrollBarWidth()
{
    QFile file(QStringLiteral(":/qss/global_style.css"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QScrollBar bar(Qt::Vertical);
    bar.setObjectName(QStringLiteral("ScrollBarWithPadding"));
    bar.setStyleSheet(QString::fromUtf8(file.readAll()));
    return bar.sizeHint().width();
}

} // namespace RightPanel
