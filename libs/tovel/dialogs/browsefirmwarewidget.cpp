/*
 * Takes a package folder, reads its description and hands the package on when it matches the
 * connected model. Browsing puts the folder in the path field and calls ReadXmlFile, which fills
 * m_strModuleId and the version label. Confirming does not read the file again: it relies on those
 * two and the path field, so they must always describe the same folder. initData supplies the
 * device side and rereads a folder that is already chosen.
 */
#include "browsefirmwarewidget.h"

#include "propertyhelpers.h"

#include "devicesendcardparas.h"

#include "custommessagebox.h"
#include "elidingcontrols.h"
#include "inputcontrols.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <safefile.h>

namespace Tovel {

namespace {
// The name the program loader reads its package description from.
const char *const DescriptionSuffix = "Config.xml";

BrowseFirmwareWidget::FolderChooser &chooser()
{
    static BrowseFirmwareWidget::FolderChooser hook;
    return hook;
}

ToolDialogFrame::Look firmwareLook()
{
    ToolDialogFrame::Look look;
    look.size = QSize(465, 275);
    look.titleBand = 34;
    look.contentBand = 137;
    look.buttonBand = 68;
    // With no cancel button, updateLanguage passes an empty text for it.
    look.hasCancel = false;
    return look;
}

// The last character is always kept: 00a3 becomes a3, and 0000 becomes 0 rather than an empty
// text.
QString withoutLeadingZeros(QString text)
{
    while (text.size() > 1 && text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    return text;
}
} // namespace

void BrowseFirmwareWidget::setFolderChooser(FolderChooser hook)
{
    chooser() = std::move(hook);
}

BrowseFirmwareWidget::BrowseFirmwareWidget(QWidget *parent) : ToolDialogFrame(firmwareLook(), parent)
{
    QWidget *band = contentBand();
    m_pPathCaption = new LabelEx(band);
    m_pPathCaption->setFixedWidth(100);
    m_pPathCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pPath = new LineEditEx(band);
    m_pPath->setFixedSize(220, 30);
    // Without focus the field takes no typing, so a path cannot be entered past the browse step
    // that reads its description.
    m_pPath->setFocusPolicy(Qt::NoFocus);
    m_pPath->setStyleSheet(sharedStyle());
    m_pBrowseBtn = new QPushButton(band);
    m_pBrowseBtn->setFixedSize(30, 30);
    m_pBrowseBtn->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/resource/image/toolBtn/btn_view_normalDouble.png);"
        "background:rgb(56,58,63);}"
        "QPushButton:hover{border-image:url(:/resource/image/toolBtn/btn_view_hoverDouble.png);}"
        "QPushButton:pressed{border-image:url(:/resource/image/toolBtn/btn_view_pressedDouble.png);}"));
    auto *first = new QHBoxLayout;
    first->setSpacing(0);
    first->addWidget(m_pPathCaption);
    first->addSpacing(15);
    first->addWidget(m_pPath);
    first->addSpacing(10);
    first->addWidget(m_pBrowseBtn);
    first->addStretch();
    m_pVersionCaption = new LabelEx(band);
    m_pVersionCaption->setFixedWidth(100);
    m_pVersionCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pVersion = new QLabel(band);
    auto *second = new QHBoxLayout;
    second->setSpacing(15);
    second->addWidget(m_pVersionCaption);
    second->addWidget(m_pVersion);
    second->addStretch();
    auto *layout = new QVBoxLayout(band);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 35, 80, 0);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addStretch();
    connect(m_pBrowseBtn, &QPushButton::clicked, this, &BrowseFirmwareWidget::slot_programPathBtnClicked);
    connect(confirmButton(), &PushButtonEx::clicked, this, &BrowseFirmwareWidget::slot_confirmBtnClicked);
    updateLanguage();
}

// Null parameters drop both pointers, so a later confirm warns about the device instead of using
// the previous one.
void BrowseFirmwareWidget::initData(DeviceCapability *, DeviceSendCardParas *paras)
{
    if (!paras) {
        m_pFirmware = nullptr;
        m_pParas = nullptr;
        return;
    }
    m_pFirmware = paras->m_pFirmwareParas;
    m_pParas = paras;
    updateUI();
}

void BrowseFirmwareWidget::updateUI()
{
    if (!m_pFirmware)
        return;
    // The empty test comes first because QDir takes an empty path as the current directory, and a
    // description found there would be read as if chosen.
    if (m_pPath->text().isEmpty() || !ReadXmlFile(m_pPath->text()))
        m_pVersion->clear();
}

void BrowseFirmwareWidget::slot_programPathBtnClicked()
{
    const QString caption = tr("选择目录");
    const QString folder = chooser() ? chooser()(this, caption)
                                     : QFileDialog::getExistingDirectory(this, caption, QString(),
                                                                         QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    m_pPath->setText(folder);
    if (!ReadXmlFile(folder))
        m_pVersion->clear();
}

// Returns true only when a Version element was found. The module text may be set even when this
// returns false, so callers clear the version label on failure and the confirm step asks for both.
bool BrowseFirmwareWidget::ReadXmlFile(const QString &folder)
{
    // What an earlier folder said never speaks for this one.
    m_strModuleId.clear();
    // Sorting makes the choice repeatable: of aConfig.xml and bConfig.xml the first is taken. The
    // ending itself is matched with case, so one spelled config.xml is passed over.
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QString description;
    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1String(DescriptionSuffix))) {
            description = entry;
            break;
        }
    }
    if (description.isEmpty())
        return false;
    // A description lists a package's files: kilobytes, never this.
    QFile file;
    if (!SafeFile::openForReading(&file, QDir(folder).filePath(description), 16 * 1024 * 1024))
        return false;
    QXmlStreamReader reader(&file);
    QString version;
    bool haveVersion = false;
    // atEnd also turns true after a parse error, so a malformed file cannot keep the loop running.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A repeated ModuleID replaces the earlier one, while the first Version stands.
        if (reader.name() == QLatin1String("ModuleID")) {
            m_strModuleId = reader.readElementText().trimmed();
        } else if (reader.name() == QLatin1String("Version") && !haveVersion) {
            version = reader.readElementText();
            haveVersion = true;
        }
    }
    if (!haveVersion)
        return false;
    // The label holds the prefix too, so 1.2 is shown, and later passed to setVersion, as V1.2.
    m_pVersion->setText(tr("V") + version);
    return true;
}

// For model 163, hexadecimal a3, the texts A3 and 00a3 fit, while 163 and 0xa3 do not. Empty or
// all-zero text is refused before the comparison, so it does not fit even a model of 0.
bool BrowseFirmwareWidget::moduleFits(const QString &moduleId, int modelId)
{
    const QString given = withoutLeadingZeros(moduleId.trimmed().toLower());
    if (given.isEmpty() || given == QLatin1String("0"))
        return false;
    return given == QString::number(modelId, 16).toLower();
}

// Each refusal leaves the dialog open, so another folder can be picked. Only a match closes it,
// with the accepted result.
void BrowseFirmwareWidget::slot_confirmBtnClicked()
{
    if (!m_pFirmware) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("设备参数异常，请重新连接设备！"), tr("确定"));
        return;
    }
    if (!m_pParas)
        return;
    if (m_pPath->text().isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("请先选择程序包路径！"), tr("确定"));
        return;
    }
    const int model = int(m_pParas->m_deviceInfo.getDevModelID());
    if (moduleFits(m_strModuleId, model) && !m_pVersion->text().isEmpty()) {
        // Path and version go in before apply_update, which takes no arguments.
        m_pFirmware->setPath(m_pPath->text());
        m_pFirmware->setVersion(m_pVersion->text());
        m_pFirmware->apply_update();
        accept();
        return;
    }
    CustomMegBox::waringMessageBox(this, tr("提示"), tr("升级包与设备不匹配，请选择正确的程序包路径！"),
                                   tr("确定"));
}

void BrowseFirmwareWidget::updateLanguage()
{
    setFrameTexts(tr("固件程序升级"), tr("更新"), QString());
    const QStringList captions{tr("版本号"), tr("程序路径")};
    // Both captions are fitted together from a width of 100. Labels and texts are paired by
    // position, so the two lists must keep the same order.
    PropertyUi::fitCaptions({m_pVersionCaption, m_pPathCaption}, captions, 100);
    m_pVersionCaption->setText(captions.at(0));
    m_pPathCaption->setText(captions.at(1));
}

} // namespace Tovel
