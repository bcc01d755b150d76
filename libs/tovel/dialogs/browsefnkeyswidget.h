#pragma once

#include "tooldialogframe.h"

#include "otherparas.h"

#include <QPointer>

class QLabel;
class RadioButtonEx;

namespace Tovel {

class DeviceSendCardAssociateBase;

// The function of the controller's Fn key: black screen, lock, normal
// display or dual picture.
class BrowseFnKeysWidget : public ToolDialogFrame
{
    Q_OBJECT
public:
    explicit BrowseFnKeysWidget(QWidget *parent = nullptr);

    void updateUI();
    void updateLanguage();

    RadioButtonEx *stateButton(int state) const;

public slots:
    void slotCurrentDeviceChange(Tovel::DeviceSendCardAssociateBase *selection);
    void slot_confirmClicked();

private:
    QPointer<FnParas> m_pFn;
    QLabel *m_pCaption = nullptr;
    RadioButtonEx *m_pButtons[4] = {};
};

} // namespace Tovel
