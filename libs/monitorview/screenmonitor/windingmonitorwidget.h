/*
 * Declares a page that owns its title, scroll area and rows, and rebuilds the rows from a
 * cabinet's data whenever initData() is called.
 */
#pragma once

#include <QLabel>
#include <QScrollArea>
#include "monitorview_export.h"

#include <QFrame>
#include <QMap>
#include <QPointer>

class CabinetBaseItem;
class MonitorStoreController;
class QLabel;
class QScrollArea;

// The ribbon-cable page of a cabinet: one row per cable group with a lamp
// per control signal and per data line, green while good, orange when not.
class MONITORVIEW_EXPORT WindingMonitorWidget : public QFrame
{
    Q_OBJECT
public:
    // The controller is only borrowed and may be null, in which case initData() returns without
    // changing anything.
    WindingMonitorWidget(MonitorStoreController *controller, QWidget *parent = nullptr);
    ~WindingMonitorWidget() override;

    void initData(const QString &screenName, CabinetBaseItem *item);
    void updateLanguage();
    // Afterwards the title frame, title label, content frame and scroll area are no longer
    // children of anything and live until this object is destroyed.
    void removeWidgetsParent();

    QFrame *contentFrame() const { return m_contentFrame; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QLabel *titleLabel() const { return m_titleLabel; }
    int contentMinimumWidth() const { return m_contentMinimumWidth; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitContentWidth();
    void initFanMap();
    void buildUI();
    void buildTitleFrameUI();
    void buildContentFrameUI();
    void delteUI();
    QLabel *addLamp(QLayout *row, QWidget *parent, bool ok);
    QLabel *addText(QLayout *row, QWidget *parent, const QString &text);

    MonitorStoreController *m_controller = nullptr;
    // QPointer turns null when a parent deletes the widget, which lets the destructor delete every
    // one without checking who went first.
    QPointer<QFrame> m_titleFrame;
    QPointer<QFrame> m_contentFrame;
    QPointer<QLabel> m_titleLabel;
    int m_placeholderRows = 8;
    QMap<int, QString> m_groupNames;
    int m_contentMinimumWidth = 0;
    QPointer<QScrollArea> m_scrollArea;
    int m_placeholderLamps = 6;
    QString m_style;
};
