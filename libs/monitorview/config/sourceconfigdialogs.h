/*
 * Declares a shared dialog base and three thin subclasses for choosing the data source of a
 * reading. The base keeps the widgets, the choice and the confirm step, and reaches a particular
 * record only through sourceOf and setSourceOf. A subclass passes its radio specs up, connects the
 * radios to slots that call selectSource, and then calls updateLanguage. Callers build a dialog
 * and hand it the screens with setSreenList; the dialog writes to the store only on confirm.
 */
#pragma once

#include "baredialog.h"
#include "monitorenums.h"
#include "monitorview_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class MonitorStoreController;
class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class ScreenMonitorConfig;

// The design shared by the humidity, temperature and voltage source
// dialogs: four radios, one per offered source, whose choice is written into
// every selected screen on confirm.
class MONITORVIEW_EXPORT SourceConfigDialogBase : public KV::Widgets::BareDialog
{
    Q_OBJECT
public:
    // The optional radios that filling hides when the screen lacks the card.
    enum Needs { Always, NeedsMonitorCard, NeedsHub, NeedsSmartModule };
    // One row of the dialog. value is compared with the source in a screen's record, and needs is
    // tested against the collect flags of the last screen.
    struct RadioSpec
    {
        int value;
        Needs needs;
    };

    ~SourceConfigDialogBase() override;

    // names are the screens that confirm will write, and lastScreen is the one whose record fills
    // the dialog.
    void setSreenList(const QList<QString> &names, const QString &lastScreen);
    void initUI();
    void updateSelectItem(enum_collection_data_source source);
    void updateLanguage();

    // Follows each click at once, so it can differ from the stored source until confirm.
    int selectedSource() const { return m_selectedSource; }
    // Gives null for an index out of range, as QList::value falls back to a default.
    QRadioButton *radio(int index) const { return m_radios.value(index); }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QLabel *upperSeparator() const { return m_upperLine; }
    QLabel *lowerSeparator() const { return m_lowerLine; }
    QStringList screens() const { return m_screens; }

public slots:
    void slot_confirmBtnClicked();
    // Closes without touching the records; a source already clicked stays in m_selectedSource
    // until the next load.
    void reject() override;

protected:
    SourceConfigDialogBase(MonitorStoreController *controller, QWidget *parent, const QList<RadioSpec> &radios,
                           int checkedAtStart);

    // The record of the screen that this dialog reads and writes.
    virtual int sourceOf(const ScreenMonitorConfig *config) const = 0;
    // The const covers the dialog only; the config passed in is changed.
    virtual void setSourceOf(ScreenMonitorConfig *config, int source) const = 0;
    virtual QString titleText() const = 0;
    // index is the row in the spec list, not a source value.
    virtual QString radioText(int index) const = 0;
    virtual QString closeText() const = 0;
    virtual QString confirmText() const = 0;
    virtual QString cancelText() const = 0;
    // Called when the shown radios changed; the voltage dialog resizes.
    virtual void shownRadiosChanged(int shown) { Q_UNUSED(shown) }

    void selectSource(int value) { m_selectedSource = value; }
    void buildUI();
    void buildCotentWidgetUI();

    MonitorStoreController *m_controller = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QFrame *m_contentFrame = nullptr;
    QLabel *m_upperLine = nullptr;
    QLabel *m_lowerLine = nullptr;
    // Can be null, which is why updateLanguage tests it before setting the tooltip.
    QAbstractButton *m_closeButton = nullptr;
    QList<QRadioButton *> m_radios;
    // Same length and order as m_radios. It has to be filled before buildUI, which creates one
    // radio per entry.
    QList<RadioSpec> m_specs;
    // 390 is also the lower bound in updateLanguage, which raises the width for longer texts.
    int m_width = 390;
    int m_height = 300;
    QString m_lastScreen;
    QStringList m_names;
    // The names from m_names that the store knows, refilled by initUI and read by confirm.
    QStringList m_screens;
    int m_selectedSource = SourceReceivingCard;
    QString m_style;

    // Layout numbers; the voltage dialog computes its height from them.
    int m_buttonHeight = 30;
    int m_buttonWidth = 70;
    // Only the voltage dialog raises this and applies it to its radios; the base layout leaves
    // radio heights to Qt.
    int m_radioHeight = 20;
    int m_buttonSpacing = 20;
    int m_buttonLeft = 20, m_buttonTop = 10, m_buttonRight = 20, m_buttonBottom = 15;
    int m_radioSpacing = 16;
    int m_radioLeft = 58, m_radioTop = 22, m_radioRight = 58, m_radioBottom = 22;
};

// Starts on the HUB row. The average is its only row marked Always, so a screen without the other
// cards is left with that single radio.
class MONITORVIEW_EXPORT HumidityConfigDialog : public SourceConfigDialogBase
{
    Q_OBJECT
public:
    HumidityConfigDialog(MonitorStoreController *controller, QWidget *parent = nullptr);

public slots:
    void slot_radioBtnMonitorCardHumClicked();
    void slot_radioBtnLampHumClicked();
    void slot_radioBtnHUBHumClicked();
    void slot_radioBtnAverageHumClicked();

protected:
    int sourceOf(const ScreenMonitorConfig *config) const override;
    void setSourceOf(ScreenMonitorConfig *config, int source) const override;
    QString titleText() const override { return tr("湿度配置"); }
    QString radioText(int index) const override;
    QString closeText() const override { return tr("关闭"); }
    QString confirmText() const override { return tr("确定"); }
    QString cancelText() const override { return tr("取消"); }
};

// Starts on the receiving card. That row and the average are both marked Always, so at least two
// radios stay visible.
class MONITORVIEW_EXPORT TemperatureConfigDialog : public SourceConfigDialogBase
{
    Q_OBJECT
public:
    TemperatureConfigDialog(MonitorStoreController *controller, QWidget *parent = nullptr);

public slots:
    void slot_radioBtnRecvCardTempClicked();
    void slot_radioBtnLampTempClicked();
    void slot_radioBtnHubTempClicked();
    void slot_radioBtnAverageTempClicked();

protected:
    int sourceOf(const ScreenMonitorConfig *config) const override;
    void setSourceOf(ScreenMonitorConfig *config, int source) const override;
    QString titleText() const override { return tr("温度配置"); }
    QString radioText(int index) const override;
    QString closeText() const override { return tr("关闭"); }
    QString confirmText() const override { return tr("确定"); }
    QString cancelText() const override { return tr("取消"); }
};

// Starts on the monitor card, a row that initUI can hide; only the receiving card is marked
// Always. It is the one dialog whose height follows the number of visible radios.
class MONITORVIEW_EXPORT VoltageConfigDialog : public SourceConfigDialogBase
{
    Q_OBJECT
public:
    VoltageConfigDialog(MonitorStoreController *controller, QWidget *parent = nullptr);

    void updateUIHeight(int shownRadios);

public slots:
    void slot_radioBtnRecvCardVoltClicked();
    void slot_radioBtnMonitorCardVoltClicked();
    void slot_radioBtnLampVoltClicked();
    void slot_radioBtnHUBVoltClicked();

protected:
    int sourceOf(const ScreenMonitorConfig *config) const override;
    void setSourceOf(ScreenMonitorConfig *config, int source) const override;
    QString titleText() const override { return tr("电压配置"); }
    QString radioText(int index) const override;
    QString closeText() const override { return tr("关闭"); }
    QString confirmText() const override { return tr("确定"); }
    QString cancelText() const override { return tr("取消"); }
    // Reached from initUI once every radio's visibility is settled, so the count is final.
    void shownRadiosChanged(int shown) override { updateUIHeight(shown); }
};
