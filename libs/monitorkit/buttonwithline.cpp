/*
 * Stacks a caption, a one-pixel line and a blank label to the left of a tool button, and passes
 * the button's clicks on as signal_toolBtnClicked. The element owns its device record, which stays
 * null until setDeviceModelData first copies one in.
 */
#include "buttonwithline.h"

#include "sendcardmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

ButtonWithLine::ButtonWithLine(QWidget *parent)
    : QFrame(parent)
{
    m_text = new QLabel(this);
    m_text->setAlignment(Qt::AlignCenter);
    m_line = new QLabel(this);
    m_line->setFixedHeight(1);
    m_line->setProperty("class", QStringLiteral("DeviceLineLabel"));
    m_button = new QToolButton(this);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_text);
    column->addWidget(m_line);
    // Balances the caption so the line runs through the button's middle.
    column->addWidget(new QLabel(this));

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    row->addWidget(m_button);

    connect(m_button, &QToolButton::clicked, this, &ButtonWithLine::signal_toolBtnClicked);
}

ButtonWithLine::~ButtonWithLine()
{
    // The record is created without a parent, so it is freed here; null is fine for delete.
    delete m_device;
}

void ButtonWithLine::setDeviceModelData(DeviceModelData *device)
{
    // A null record is ignored and the earlier copy stays.
    if (!device)
        return;
    if (!m_device)
        m_device = new DeviceModelData;
    *m_device = *device;
}
