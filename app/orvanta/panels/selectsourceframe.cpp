/*
 * Lets the user pick the video and audio input of a sending device and opens the advanced dialog
 * for the finer settings. setDeviceAttribute fills the boxes from the device's capability, and
 * updateData then selects what the read-back record holds; that order matters because a name can
 * be selected only once it is listed. A change in a box or in the auto switch runs through its
 * slot, which turns the state into values and writes them through setSenderObject. The online
 * state and a refill flag for each box decide whether a slot sends.
 */
#include "panels/selectsourceframe.h"
#include "panels/advancedsettingsdialog.h"

#include "devicecapability.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"
#include "panels/panelslog.h"
#include "readfiletostring.h"
#include "uifont.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>

namespace {

// Light marks a caption whose control can be used, grey one whose control is disabled or replaced
// by the read-only field.
const char LightCaption[] = "color:rgb(210,210,210);font-family: " UI_FONT_CSS_FAMILIES ";";
const char GreyCaption[] = "color:rgb(112,112,112);font-family: " UI_FONT_CSS_FAMILIES ";";

} // namespace

SelectSourceFrame::SelectSourceFrame(QWidget *parent)
    : QFrame(parent)
{
    m_globalStyle = readStyleSheet(QStringLiteral(":/qss/global_style.css"));
    // exec blocks until the dialog closes, and its result tells on_sourceAdvanced whether to take
    // over the chosen source.
    m_runDialog = [](AdvancedSettingsDialog *dialog) { return dialog->exec(); };

    m_autoSwitch = new CheckBoxEx(this);
    m_autoSwitch->setGeometry(0, 22, 120, 21);
    m_autoSwitch->setStyleSheet(m_globalStyle);
    m_videoCaption = new QLabel(this);
    m_videoCaption->setGeometry(0, 62, 90, 20);
    m_videoCaption->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_audioCaption = new QLabel(this);
    m_audioCaption->setGeometry(0, 108, 90, 20);
    m_audioCaption->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font-family: " UI_FONT_CSS_FAMILIES ";"));
    m_separator = new QLabel(this);
    m_separator->setGeometry(0, 159, 302, 1);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(112,112,112);"));
    m_videoBox = comboBox();
    m_videoBox->setGeometry(76, 54, 136, 30);
    m_audioBox = comboBox();
    m_audioBox->setGeometry(76, 100, 136, 30);
    m_advanced = new PushButtonEx(this);
    m_advanced->setObjectName(QStringLiteral("NoActivedPushButton"));
    m_advanced->setGeometry(232, 54, 60, 30);
    m_advanced->setEnabled(false);
    // Shares its rectangle with the video box; updateUiAttribute shows one of the two and hides
    // the other.
    m_currentSourceField = new LineEditEx(this);
    m_currentSourceField->setGeometry(76, 54, 136, 30);
    m_currentSourceField->setEnabled(false);
    m_currentSourceField->hide();
    setMinimumSize(302, 160);

    connect(m_autoSwitch, &QCheckBox::stateChanged, this, &SelectSourceFrame::on_autoChangedStateChanged);
    connect(m_videoBox, &QComboBox::currentTextChanged, this, &SelectSourceFrame::on_videoSourceCurrentTextChanged);
    connect(m_audioBox, &QComboBox::currentTextChanged, this, &SelectSourceFrame::on_audioSourceCurrentTextChanged);
    connect(m_advanced, &QPushButton::clicked, this, &SelectSourceFrame::on_sourceAdvanced);
    m_dialog = new AdvancedSettingsDialog(this);
    // Sets the text of the widgets built above, so it has to run after them.
    updateLanguage();
}

SelectSourceFrame::~SelectSourceFrame() = default;

QComboBox *SelectSourceFrame::comboBox()
{
    auto *box = new QComboBox(this);
    setOwnedStyle(box, QStringLiteral("windows"));
    box->setObjectName(QStringLiteral("ComBoxInMac"));
    box->setView(new QListView(box));
    box->setStyleSheet(m_globalStyle);
    return box;
}

void SelectSourceFrame::setWriter(PanelWriter *writer)
{
    // Kept besides the holder so that a dialog built later in on_sourceAdvanced gets the same
    // writer.
    m_givenWriter = writer;
    m_writer.setWriter(writer);
    if (m_dialog)
        m_dialog->setWriter(writer);
}

// The slots fetch the writer here for each send, so a command goes out with the device last given
// to setCurrentDeviceInfo selected.
PanelWriter *SelectSourceFrame::setSenderObject()
{
    return m_writer.selectDevice(m_device);
}

void SelectSourceFrame::setDeviceAttribute(DeviceCapability *capability)
{
    m_capability = capability;
    // The lists need the new capability first, because updateUiAttribute refills both boxes from
    // them.
    m_lists.setCapability(capability);
    updateUiAttribute();
}

// Applies what the device is able to do, not what it is set to: the video box is enabled here even
// if the auto switch is ticked, until setEnabledSelectedSourceControls runs again. Without a
// capability the controls stay as they were.
void SelectSourceFrame::updateUiAttribute()
{
    if (!m_capability)
        return;
    const inputProperty *input = m_capability->m_inputProperty;
    // A missing input property counts as no support: the auto switch is disabled and the read-only
    // field takes the place of the video box.
    m_autoSwitch->setEnabled(input && input->AutoSwitchInput);
    if (input && input->ManualSwitchInput) {
        m_videoBox->show();
        m_videoBox->setEnabled(true);
        m_currentSourceField->hide();
        m_videoCaption->setStyleSheet(QString::fromLatin1(LightCaption));
    } else {
        m_videoBox->hide();
        m_videoBox->setEnabled(false);
        m_currentSourceField->show();
        m_videoCaption->setStyleSheet(QString::fromLatin1(GreyCaption));
    }
    setVideoSource(m_lists.getVideoSourceList());
    const bool audio = m_capability->m_audioInputProperty && m_capability->m_audioInputProperty->AudioInput;
    m_audioCaption->setVisible(audio);
    m_audioBox->setVisible(audio);
    setAudioSignalSource(m_lists.getAudioSourceList());
}

// An empty list keeps the present entries, whereas setAudioSignalSource empties its box in that
// case.
void SelectSourceFrame::setVideoSource(const QStringList &names)
{
    if (names.isEmpty())
        return;
    // Held for the whole refill: clearing and inserting each change the text.
    m_videoRefill = true;
    m_videoBox->clear();
    // Filling the emptied box makes the first name current, so the slot still runs and moves
    // m_currentSource and m_currentText to that name; the flag merely stops the write to the
    // device.
    m_videoBox->addItems(names);
    m_videoRefill = false;
}

void SelectSourceFrame::setAudioSignalSource(const QStringList &names)
{
    m_audioRefill = true;
    m_audioBox->clear();
    m_audioBox->addItems(names);
    m_audioRefill = false;
}

// Hands the list to the dialog and keeps no copy, as do the setters below down to setArrangement.
void SelectSourceFrame::setSourceType(const QStringList &list)
{
    if (m_dialog)
        m_dialog->setVideoSource(list);
}

void SelectSourceFrame::setCurrentVideoSource(const QStringList &list)
{
    if (m_dialog)
        m_dialog->setCurrentVideoSource(list);
}

void SelectSourceFrame::setRefreshRate(const QStringList &list)
{
    if (m_dialog)
        m_dialog->setRefreshRate(list);
}

void SelectSourceFrame::setResolution(const QStringList &list)
{
    if (m_dialog)
        m_dialog->setResolution(list);
}

void SelectSourceFrame::setAdeepList(const QStringList &list)
{
    if (m_dialog)
        m_dialog->setAdeepList(list);
}

void SelectSourceFrame::setArrangement(const QStringList &list)
{
    if (m_dialog)
        m_dialog->setArrangement(list);
}

// Records the choice and emits the signal before deciding whether to send. The stored source
// therefore follows the box during refills and offline too, and a later change of the auto switch
// sends that value.
void SelectSourceFrame::on_videoSourceCurrentTextChanged(const QString &text)
{
    m_switchType = m_autoSwitch->isChecked() ? 0 : 1;
    m_currentSource = DataListGet::valueOf(m_lists.getMapVideoSource(), text);
    m_currentText = text;
    emit signal_setCurrentVideoSource(m_currentSource);
    if (m_videoRefill || !m_online)
        return;
    setSenderObject()->switchVideoSourceType(enumVideoSourceSwitchType(m_switchType), m_currentSource);
}

// Keeps nothing of the choice: a change made offline or during a refill has no effect beyond the
// box itself.
void SelectSourceFrame::on_audioSourceCurrentTextChanged(const QString &text)
{
    if (m_audioRefill || !m_online)
        return;
    const int source = DataListGet::valueOf(m_lists.getMapAudioSource(), text);
    setSenderObject()->switchAudioSourceType(source);
}

void SelectSourceFrame::on_autoChangedStateChanged(int)
{
    // Ticking the switch disables the video box and, when online, sends type 0 with the source
    // last recorded; unticking enables the box and sends type 1.
    setEnabledSelectedSourceControls(!m_autoSwitch->isChecked(), false);
}

void SelectSourceFrame::setEnabledSelectedSourceControls(bool enabled, bool quiet)
{
    m_videoCaption->setEnabled(enabled);
    m_videoBox->setEnabled(enabled);
    // Taken from the check box and not from the enabled argument, so the box must already show the
    // new state when this is called.
    m_switchType = m_autoSwitch->isChecked() ? 0 : 1;
    m_videoCaption->setStyleSheet(QString::fromLatin1(enabled ? LightCaption : GreyCaption));
    if (m_online && !quiet)
        setSenderObject()->switchVideoSourceType(enumVideoSourceSwitchType(m_switchType), m_currentSource);
}

// Shows a read-back record without writing to the device. Null drops the old record but leaves the
// displayed values alone. For example, manualSource 0 ticks the auto switch, disables the video
// box and sets the switch type to 0.
void SelectSourceFrame::updateData(DevicePropertyData *data)
{
    m_data = data;
    if (!data)
        return;
    m_inputParam = data->m_inputParam;
    const bool automatic = m_inputParam.manualSource == 0;
    {
        // Unblocked, the state change would reach on_autoChangedStateChanged, which asks for a
        // write.
        const QSignalBlocker quiet(m_autoSwitch);
        m_autoSwitch->setChecked(automatic);
    }
    setEnabledSelectedSourceControls(!automatic, true);
    // Showing what the device holds is no choice of the user's: neither box sends.
    m_videoRefill = true;
    m_audioRefill = true;
    // The box is not editable, so a name that is not in its list leaves the selection unchanged.
    m_videoBox->setCurrentText(DataListGet::nameOf(m_lists.getMapVideoSource(), m_inputParam.currentSource));
    m_audioBox->setCurrentText(DataListGet::nameOf(m_lists.getMapAudioSource(), m_inputParam.audioSource));
    m_videoRefill = false;
    m_audioRefill = false;
}

void SelectSourceFrame::on_sourceAdvanced()
{
    if (!m_dialog) {
        m_dialog = new AdvancedSettingsDialog(this);
        m_dialog->setWriter(m_givenWriter);
        m_dialog->setIsOnline(m_online);
    }
    m_dialog->setDeviceAttribute(m_capability);
    // Brings the shared record up to the choice in the box, so that the dialog starts from it and
    // not from the value last read.
    if (m_data)
        m_data->m_inputParam.currentSource = DataListGet::valueOf(m_lists.getMapVideoSource(), m_currentText);
    // Empty lists are skipped, which leaves the dialog with the entries it already has.
    auto pass = [](const QStringList &list, const std::function<void(const QStringList &)> &setter) {
        if (!list.isEmpty())
            setter(list);
    };
    pass(m_lists.getVideoSourceList(), [this](const QStringList &l) { setSourceType(l); });
    pass(m_lists.getCurrentSourceList(m_currentText), [this](const QStringList &l) { setCurrentVideoSource(l); });
    pass(m_lists.getRefreshRateList(), [this](const QStringList &l) { setRefreshRate(l); });
    pass(m_lists.getDataBitList(), [this](const QStringList &l) { setAdeepList(l); });
    pass(m_lists.getSpliceList(m_currentText), [this](const QStringList &l) { setArrangement(l); });
    pass(m_lists.getResolutionList(), [this](const QStringList &l) { setResolution(l); });
    m_dialog->updateData(m_data);
    m_dialog->updateLanguage();
    m_dialog->setCurrentDeviceInfo(m_device);
    // Selecting the accepted name goes through on_videoSourceCurrentTextChanged, which does the
    // sending; if the name is already current, no change is signalled and nothing is sent.
    if (m_runDialog(m_dialog) == QDialog::Accepted)
        m_videoBox->setCurrentText(m_dialog->strCurrentVideoSource());
}

// Opens or closes the way for later writes; choices made while offline are not sent afterwards.
void SelectSourceFrame::setIsOnline(bool online)
{
    m_online = online;
    m_advanced->setEnabled(online);
    if (m_dialog)
        m_dialog->setIsOnline(online);
}

void SelectSourceFrame::updateLanguage()
{
    m_autoSwitch->setText(tr("自动切换"));
    m_videoCaption->setText(tr("视频源"));
    m_audioCaption->setText(tr("音频源"));
    m_advanced->setText(tr("高级"));
    m_currentSourceField->setText(tr("当前源"));
}
