#pragma once

#include "cabinetlib/screencreateparam.h"

#include "baredialog.h"

class CabinetSelectionFrame;
class CreateScreenSizeFrame;
class QFrame;
class QLabel;

// "批量添加": one cabinet type of the library and a number of columns and
// rows, for a block of cabinets on the current screen.
class AddCabinetsDialog : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    explicit AddCabinetsDialog(QWidget *parent = nullptr);

    // Only cabinets, columns and rows are written by the dialog; every
    // other field comes back as it was handed in.
    void setPcreateParam(const ScreenCreateParam &param) { m_param = param; }
    ScreenCreateParam pcreateParam() const { return m_param; }
    void updateComboxData();
    void updateLanguage();

    CabinetSelectionFrame *selectionFrame() const { return m_selection; }
    CreateScreenSizeFrame *sizeFrame() const { return m_size; }

public slots:
    void accept() override;

private:
    void createCoopFrameUI();
    void createScreenSizeFrameUI();
    void createBtnFrameUI() {}

    ScreenCreateParam m_param;
    QLabel *m_selectionTitle = nullptr;
    QLabel *m_sizeTitle = nullptr;
    QFrame *m_selectionContainer = nullptr;
    CabinetSelectionFrame *m_selection = nullptr;
    CreateScreenSizeFrame *m_size = nullptr;
};
