#pragma once

#include "baredialog.h"
#include "monitorview_export.h"

class QRadioButton;

// A small dialog offering four temperature sources; nothing reads its choice.
class MONITORVIEW_EXPORT MonitorTemperature : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    explicit MonitorTemperature(QWidget *parent = nullptr);

    void createUI();
    void updateLanguage();

    QRadioButton *radio(int row) const { return m_radios[row]; }

private:
    QRadioButton *m_radios[4] = {};
};
