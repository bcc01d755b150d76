#pragma once

#include "monitorview_export.h"

#include <QFrame>
#include <QList>
#include <QString>

class QCheckBox;
class QGridLayout;

// How the select-all box looks.
enum MonitorCheckStateEx { CheckAll = 0, CheckNone = 1, CheckSome = 2 };

// The column of screen check boxes of the monitoring configuration page,
// with a select-all box that shows whether all, some or none are picked.
// Single boxes report nothing until the page has marked a restored screen.
class MONITORVIEW_EXPORT ScreenBoxSelecte : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenBoxSelecte(QWidget *parent = nullptr);

    void setScreenList(const QList<QString> &names);
    QString getLastScreenName() const;
    void setCheckBoxItemSelected(const QString &name);
    void setScreenBoxSelectFrameIsDisabled(bool disabled);
    void updateLanguage();

    void setText(QCheckBox *box, const QString &text);
    void setCheckAllStyle(MonitorCheckStateEx state);

    QCheckBox *allBox() const { return m_allBox; }
    QList<QCheckBox *> screenBoxes() const { return m_boxes; }
    QList<QString> pickedNames() const { return m_picked; }
    bool isLocked() const { return m_locked; }

public slots:
    void selectedAll(bool res);
    void screenItemSelected(bool checked, QCheckBox *checkBox);

signals:
    void signal_selectedAllScreen(bool all);
    void signal_selectedItem(QList<QString> names);

private:
    void creatUI();
    void clearGrid();

    QList<QString> m_names;
    QList<QString> m_picked;
    QGridLayout *m_grid = nullptr;
    QCheckBox *m_allBox = nullptr;
    QList<QCheckBox *> m_boxes;
    bool m_locked = true;
    int m_allWidth = 120;
    int m_boxWidth = 100;
    int m_indicatorWidth = 28;
    QString m_style;
};
