#pragma once

#include "devicebaseinfo.h"
#include "inputoutputparas.h"
#include "otherparas.h"

#include "devicecapability.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class LabelEx;
class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class ToolButtonCombine;

namespace Tovel {

class InputMoreWidget;

// The custom half of the input page's source configuration: a free width and
// height and a refresh rate kept within the input's pixel clock, with the
// full timing in a "more" section and, for inputs whose links are used on
// their own, a list of the links.
class CustomWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomWidget(QWidget *parent = nullptr);

    void setInputCardParas(inputParas *input, DeviceCapability *capability, controlParas *control,
                           const DeviceBaseInfo &identity);
    void setCurrentSource(int source);
    int currentSource() const { return m_iSource; }
    int selectedLink() const { return m_iSelectedLink; }
    void setEcurSplices(int splices) { m_iOfflineSplices = splices; }
    int ecurSplices() const { return m_iOfflineSplices; }
    void updateUI();
    void updateOffLineUI();
    void updateUI(InputSourceEDIDParam *record);
    void updateResolutionLimit(bool widthChanged);
    void sendInputParam();
    InputSourceParam *getSendSourceParam() const { return m_pSendSource; }
    int getHeight() const { return height(); }
    void calCustomWidgetHeight() { setContentHeight(); }
    void setContentHeight();
    void setWidgetContentFrameHeight();
    void ShowVisible(bool visible);
    void setCurrentRefresh(const QString &text);
    int getMaxBandWidth() const;
    void updateLanguage();

    QComboBox *nameList() const { return m_pNameList; }
    QComboBox *refreshList() const { return m_pRefresh; }
    QSpinBox *widthBox() const { return m_pWidth; }
    QSpinBox *heightBox() const { return m_pHeight; }
    ToolButtonCombine *moreButton() const { return m_pMoreBtn; }
    InputMoreWidget *moreWidget() const { return m_pMore; }
    QFrame *contentFrame() const { return m_pContent; }
    QString acceptedRefresh() const { return m_strAccepted; }

signals:
    void signals_customRefreshCurrentIndexChanged(const QString &text);
    void siganls_moreBtnClicked();

private slots:
    void slot_customSourceComBoxEx(int index);
    void slot_widthValuechanged(int value);
    void slot_widthValueEditFinished();
    void slot_heightValuechanged(int value);
    void slot_heightValueEditFinished();
    void slot_notifyIsShowMoreWidget();
    void slot_customRefreshCurrentIndexChanged(const QString &text);
    // A rate the user picked: offline it is kept in the offline set's
    // record, as the width and height edits are.
    void slot_customRefreshActivated(int index);

private:
    void fillRefreshList();
    int widthStep() const;
    InputSourceEDIDParam *offlineOwnRecord() const;

    QPointer<inputParas> m_pInput;
    QPointer<DeviceCapability> m_pCapability;
    QPointer<controlParas> m_pControl;
    DeviceBaseInfo m_identity;
    QMap<enumVideoSource, ST_DeviceUnit> m_sourceMap;
    int m_iSource = 255;
    int m_iSelectedLink = 255;
    int m_iOfflineSplices = 3;
    QString m_strAccepted;
    // The set's record, freed when the configuration is read again.
    QPointer<InputSourceParam> m_pSendSource;
    bool m_bMoreOpen = false;
    bool m_bWidthBusy = false;
    bool m_bHeightBusy = false;

    QFrame *m_pContent = nullptr;
    LabelEx *m_pNameLabel = nullptr;
    QComboBox *m_pNameList = nullptr;
    LabelEx *m_pResolutionLabel = nullptr;
    QSpinBox *m_pWidth = nullptr;
    QSpinBox *m_pHeight = nullptr;
    LabelEx *m_pRefreshLabel = nullptr;
    QComboBox *m_pRefresh = nullptr;
    ToolButtonCombine *m_pMoreBtn = nullptr;
    InputMoreWidget *m_pMore = nullptr;
};

} // namespace Tovel
