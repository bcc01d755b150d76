#pragma once

#include <QObject>
#include <QWidget>

// A drawer paints one kind of pattern into the test window when the test
// window's paint handler asks it to.
class DrawerBase : public QObject
{
    Q_OBJECT
public:
    explicit DrawerBase(QWidget *widget)
        : drawWidget(widget)
    {
    }

    // Set when the drawer's page changed the pattern: the test window then
    // paints this drawer instead of the one it painted last.
    bool active = false;
    QWidget *drawWidget = nullptr;

public slots:
    virtual void draw(bool paint) = 0;
    virtual void update()
    {
        if (drawWidget)
            drawWidget->update();
    }
};

// A pattern page, which hands out its drawer.
class ControlBase
{
public:
    virtual ~ControlBase() = default;
    virtual DrawerBase *getDrawer() = 0;
};
