/*
 * Builds a fixed-size, window-modal dialog with four radio buttons in one column; as siblings they
 * exclude each other.
 */
#include "monitortemperature.h"

#include <QGridLayout>
#include <QRadioButton>

MonitorTemperature::MonitorTemperature(QWidget *parent)
    : KV::Widgets::BareDialog(parent)
{
    auto *grid = new QGridLayout;
    grid->setSpacing(11);
    grid->setContentsMargins(30, 0, 0, 0);
    setLayout(grid);
    createUI();
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 200);
}

void MonitorTemperature::createUI()
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    for (int row = 0; row < 4; ++row) {
        m_radios[row] = new QRadioButton(this);
        // Without a grid the buttons would still exist, only unplaced.
        if (grid)
            grid->addWidget(m_radios[row], row, 0, 1, 1);
    }
    // Sets the texts, so all four buttons must exist by now.
    updateLanguage();
}

void MonitorTemperature::updateLanguage()
{
    m_radios[0]->setText(tr("接收卡温度"));
    m_radios[1]->setText(tr("监控卡温度"));
    m_radios[2]->setText(tr("灯板温度"));
    m_radios[3]->setText(tr("平均值"));
}
