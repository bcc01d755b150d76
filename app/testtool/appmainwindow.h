#pragma once

#include <QMainWindow>

namespace KV {
namespace Utils {

// The application main-window base of the maker's utility library: here a
// plain QMainWindow taking its parent.
class AppMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit AppMainWindow(QWidget *parent = nullptr)
        : QMainWindow(parent)
    {
    }
};

} // namespace Utils
} // namespace KV
