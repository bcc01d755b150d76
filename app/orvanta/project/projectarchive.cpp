/*
 * Saves a project as one packed archive and opens such an archive again. save() writes the members
 * into a temporary folder: first the description, to which the cabinet types and screens are then
 * appended, then the files for backups, colours and devices; packing comes last. open() unpacks
 * into a folder of the OpenedProject, checks names, paths and value ranges as it loads each part,
 * and returns either the whole project or a null pointer with an error code. Both sides share the
 * member names and the limits below, so what one writes the other has to accept.
 */
#include "project/projectarchive.h"

#include "project/projectscreens.h"

#include "model/devicebaseinfo.h"
#include "projectrecords.h"
#include "serializer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iterator>

#include <safefile.h>

namespace {

// The files of a save are working copies in the temporary folder: only the
// packed archive must reach the disk, so they are written in place.
SerializeToXML workingCopyWriter()
{
    SerializeToXML writer;
    writer.setSafeWrites(false);
    return writer;
}

// saveScenes() stores the full member name in the description, so open() does not need this
// prefix. Its underscore matters all the same: sceneSortKey() reads the number after the first
// one.
const QString SceneFilePrefix = QStringLiteral("SceneInfo_");
const QString CabinetsFolder = QStringLiteral("Cabinets");
const QString DeviceFolder = QStringLiteral("Device");
const QString BackInfoFile = QStringLiteral("BackInfo.xml");
const QString ColorFile = QStringLiteral("colorcfg.xml");
// Which of the colour file's values the user set, entry by entry in its order.
const QString ColorMarksFile = QStringLiteral("colorcfgmarks.xml");
const QString TovelFile = QStringLiteral("TovelConfigFile.xml");

// A member of an archive is at most what the unpacking takes.
constexpr qint64 MaxMemberBytes = ZipFolder::Limits().maxEntryBytes;

// The result is false in every case, so a caller can report and leave in one statement, and save()
// can chain a second step with ||.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// A name from a file: no separators, neither "." nor "..", not absolute.
// Without a separator two dots inside a name ("P2.5..rcfgx") lead nowhere.
bool isBareName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String("..") && name != QLatin1String(".") && !name.contains(QChar(0));
}

bool isInside(const QString &path, const QString &folder)
{
    // canonicalFilePath() resolves links and "..", and is empty for a path that does not exist,
    // which therefore counts as outside. The slash added to the root keeps "/lib2/a" from passing
    // as inside "/lib".
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && !root.isEmpty() && canonical.startsWith(root + QLatin1Char('/'));
}

bool copyRegularFile(const QString &from, const QString &to)
{
    // isFile() follows a link to its target, so a link has to be refused by a test of its own.
    const QFileInfo source(from);
    if (!source.isFile() || source.isSymLink())
        return false;
    return SafeFile::copyFile(from, to, MaxMemberBytes);
}

// Every entry of a kind, wherever the file put it. An entry a damaged file
// nests inside another of its kind is moved up beside it: each is owned once,
// so freeing one never frees another still listed.
template<typename T>
QList<T *> descendantsNamed(QObject *root, const QString &name)
{
    QList<T *> found;
    // findChildren() searches the whole tree below root, so nested entries are found as well; the
    // cast drops objects that have the name but another type.
    const QList<QObject *> all = root->findChildren<QObject *>(name);
    for (QObject *object : all) {
        if (T *typed = qobject_cast<T *>(object))
            found.append(typed);
    }
    // With A holding B and B holding C, all of one kind, B finds A above it and moves to root,
    // then C finds B and moves there too. The loop walks the list of found entries and not the
    // tree, so moving entries does not disturb it.
    for (T *entry : qAsConst(found)) {
        for (QObject *above = entry->parent(); above && above != root; above = above->parent()) {
            if (above->objectName() == name && qobject_cast<T *>(above)) {
                entry->setParent(root);
                break;
            }
        }
    }
    return found;
}

// Writes the cabinet types and copies their packages into "Cabinets".
bool saveCabinets(SerializeToXML &writer, const QString &description, const QString &work,
                  const QList<CabinetData *> &types, const QStringList &packageFolders, QString *error)
{
    const QString cabinets = work + QLatin1Char('/') + CabinetsFolder;
    if (!QDir().mkpath(cabinets))
        return fail(error, QStringLiteral("cannot make %1").arg(cabinets));
    // Member name -> the package it holds. Two packages with one file name
    // get two members, so that each type keeps its own package.
    QHash<QString, QString> members;
    for (const CabinetData *type : types) {
        // The holder lives for one round and frees the copy at its end. A copy is written because
        // its package path may be changed below, which must not reach the type in the record.
        QObject holder;
        auto *copy = new CabinetData(*type);
        copy->setParent(&holder);
        const QString source = type->getFilePath();
        if (!source.isEmpty()) {
            const QFileInfo info(source);
            bool allowed = false;
            // One folder that holds the package is enough; with no package folders given, no
            // package is copied.
            for (const QString &folder : packageFolders)
                allowed = allowed || isInside(source, folder);
            if (allowed && info.isFile()) {
                QString member = info.fileName();
                const QString canonical = info.canonicalFilePath();
                // Packages a/P2.rcfgx and b/P2.rcfgx share a file name: the first becomes member
                // "P2.rcfgx", the second gets its type's UUID and "_" in front. If another package
                // holds that member as well, "2_P2.rcfgx", "3_P2.rcfgx" and so on are tried. The
                // comparison is by canonical path, so the same package met again keeps its member.
                if (members.contains(member) && members.value(member) != canonical) {
                    QString uuid = type->getUUIDText();
                    uuid.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z-]")));
                    member = uuid + QLatin1Char('_') + info.fileName();
                    for (int n = 2; members.contains(member) && members.value(member) != canonical; ++n)
                        member = QString::number(n) + QLatin1Char('_') + info.fileName();
                    // open() takes only the last part of the stored path and looks for it in
                    // "Cabinets", so that part must be the member's new name.
                    copy->setFilePath(info.absolutePath() + QLatin1Char('/') + member);
                }
                // Types that use the same package share one member, which is copied once.
                if (!members.contains(member)) {
                    members.insert(member, canonical);
                    if (!SafeFile::copyFile(source, cabinets + QLatin1Char('/') + member, MaxMemberBytes))
                        return fail(error, QStringLiteral("cannot copy the cabinet package %1").arg(source));
                }
            }
            // A package that is missing or lies outside the library is left out.
        }
        // The type is written even when its package was left out; open() then gives it an empty
        // package path.
        if (!writer.appendXml(&holder, description, QStringList(), false, true))
            return fail(error, writer.errorString());
    }
    return true;
}

bool writeSceneInfo(const QString &path, int number)
{
    // A screen file that holds nothing but its number, used for the placeholders in saveScenes().
    SceneInfo info;
    info.ScnenIndex = number;
    SerializeToXML writer = workingCopyWriter();
    return writer.saveXml(&info, path, QStringList(), false, true);
}

bool saveScenes(ProjectConfig &record, SerializeToXML &writer, const QString &description, const QString &work,
                ProjectScreens *screens, QString *error)
{
    QList<SceneConfig *> entries;
    // The entries are handed to the record on each way out, the failing ones included, so that
    // those already made are not lost. The last loop fails only after this has been done.
    auto keep = [&record, &entries]() { record.setScenes(entries); };
    int highest = -1;
    QSet<QString> used;
    QSet<int> unnamedNumbers;
    // Without screens the record gets an empty list and no screen file is written.
    const int count = screens ? screens->screenCount() : 0;
    for (int tab = 0; tab < count; ++tab) {
        // Only the low 8 bits of the number are kept: 259 gives 3.
        const int number = screens->sceneIndex(tab) & 0xff;
        const QString name = screens->screenName(tab);
        QString file;
        if (!name.isEmpty()) {
            file = ProjectArchive::namedSceneFileName(name);
            // Two screens of one name still get two members.
            for (int n = 2; used.contains(file); ++n)
                file = ProjectArchive::namedSceneFileName(name + QLatin1Char('~') + QString::number(n));
        } else {
            file = ProjectArchive::unnamedSceneFileName(number);
            highest = std::max(highest, number);
            unnamedNumbers.insert(number);
        }
        // Only an unnamed screen can get here: the loop above leaves a named one with an unused
        // member, and named members end in "R.xml". Two unnamed screens whose numbers agree in the
        // low 8 bits would overwrite each other's file, so the save stops.
        if (used.contains(file)) {
            keep();
            return fail(error, QStringLiteral("two screens numbered %1").arg(number));
        }
        used.insert(file);
        if (!screens->saveSceneFile(tab, work + QLatin1Char('/') + file)) {
            keep();
            return fail(error, QStringLiteral("cannot write the screen file %1").arg(file));
        }
        auto *entry = new SceneConfig;
        entry->setPath(file);
        entry->setIsRenamed(!name.isEmpty());
        entries.append(entry);
    }
    // Placeholders keep the numbers of the unnamed screens for the next open.
    if (highest > 0) {
        // Unnamed screens 2 and 5 give placeholders for 1, 3 and 4. Number 0 gets none, since the
        // loop starts at 1.
        for (int j = 1; j <= highest; ++j) {
            if (unnamedNumbers.contains(j))
                continue;
            const QString file = ProjectArchive::unnamedSceneFileName(j);
            // open() refuses an entry whose file is missing, so a placeholder needs a real file
            // and not just its entry.
            if (!writeSceneInfo(work + QLatin1Char('/') + file, j)) {
                keep();
                return fail(error, QStringLiteral("cannot write the screen file %1").arg(file));
            }
            auto *entry = new SceneConfig;
            entry->setPath(file);
            entry->setIsRemoved(true);
            entries.append(entry);
        }
    }
    // Stable: named screens keep their tab order.
    std::stable_sort(entries.begin(), entries.end(), [](const SceneConfig *a, const SceneConfig *b) {
        // "SceneInfo_3.xml" sorts as 3. A named member has the key 0, even for a screen named
        // "12", because "12R" is not a number. Named screens therefore come before the unnamed
        // ones numbered from 1.
        return ProjectArchive::sceneSortKey(a->getPath()) < ProjectArchive::sceneSortKey(b->getPath());
    });
    keep();
    // Written only after the sort, since open() takes the screens in the order of the description.
    // The copies belong to the holder, so the entries handed to the record stay where they are.
    for (const SceneConfig *entry : qAsConst(entries)) {
        QObject holder;
        auto *copy = new SceneConfig(&holder);
        copy->setPath(entry->getPath());
        copy->setIsRemoved(entry->getIsRemoved());
        copy->setIsRenamed(entry->getIsRenamed());
        if (!writer.appendXml(&holder, description, QStringList(), false, true))
            return fail(error, writer.errorString());
    }
    return true;
}

bool saveBackups(const QString &work, const BackupMap &backups, QString *error)
{
    const QString path = work + QLatin1Char('/') + BackInfoFile;
    SerializeToXML writer = workingCopyWriter();
    QObject root;
    root.setObjectName(QStringLiteral("BackConfig"));
    // The bare root is saved first to make the file that the relations are appended to. With no
    // backups the file still exists and simply lists none.
    if (!writer.saveXml(&root, path, QStringList(), false, true))
        return fail(error, writer.errorString());
    for (auto it = backups.cbegin(); it != backups.cend(); ++it) {
        for (const BackInfo &relation : it.value()) {
            QObject holder;
            auto *entry = new BackInfoConfig(&holder);
            entry->setGUID(relation.guid);
            entry->setMSTComName(relation.mstComName);
            entry->setMSTDevice(relation.mstDevice);
            entry->setMSTPort(relation.mstPort);
            entry->setSLVComName(relation.slvComName);
            entry->setSLVDevice(relation.slvDevice);
            entry->setSLVPort(relation.slvPort);
            // The map is written flat, so each relation carries its key; open() groups the
            // relations by it again.
            entry->setMapKey(it.key());
            if (!writer.appendXml(&holder, path, QStringList(), false, true))
                return fail(error, writer.errorString());
        }
    }
    return true;
}

// The colour file holds only values: a brightness of 0 or a colour of 254
// set by the user reads back as a value nobody set, and would never reach
// a replaced card. The marks go into a file of their own, which a reader of
// the colour file alone never sees.
const char *const MarkNames[] = {"GlobalBrightness", "Gamma", "RBrightness", "GBrightness", "BBrightness"};
// The position of a name in the list is its bit in valueMarks(): marks of 5 (bits 0 and 2) are
// written as "GlobalBrightness RBrightness". A name moved within the list would stand for another
// value's bit, and a renamed one would no longer be found in files already saved.
constexpr int MarkCount = int(sizeof(MarkNames) / sizeof(MarkNames[0]));

bool saveColourMarks(const QString &path, const QList<ColorParamConfig *> &entries, QString *error)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ColorValueMarks"));
    for (const ColorParamConfig *entry : entries) {
        QStringList set;
        for (int value = 0; value < MarkCount; ++value)
            if (entry->valueMarks() & (1 << value))
                set << QLatin1String(MarkNames[value]);
        // An entry without marks gets its element too, with an empty "Set": readColourMarks()
        // compares the number of elements with the number of entries.
        xml.writeEmptyElement(QStringLiteral("Screen"));
        xml.writeAttribute(QStringLiteral("Name"), entry->getScreenName());
        xml.writeAttribute(QStringLiteral("Set"), set.join(QLatin1Char(' ')));
        // The screen's identity: names repeat and change, the open finds
        // the entry's screen by this first.
        if (!entry->getUuidText().isEmpty())
            xml.writeAttribute(QStringLiteral("Uuid"), entry->getUuidText());
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    QString reason;
    if (xml.hasError() || !SafeFile::writeFile(path, bytes, &reason))
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, reason));
    return true;
}

// Puts the marks back on the entries read from the colour file. A marks
// file that does not describe these entries (another count or name, not
// readable) is not used: the values then count as set where they differ
// from a new entry's, as for an archive without one.
void readColourMarks(const QString &path, const QList<ColorParamConfig *> &entries)
{
    QFile file;
    if (!SafeFile::openForReading(&file, path, MaxMemberBytes))
        return;
    QXmlStreamReader xml(&file);
    struct Mark
    {
        QString name;
        int set = 0;
        QString uuid;
    };
    // Everything is collected here first. The entries are touched only after the whole file was
    // read and its count and names agree, so a file that fails halfway changes nothing.
    QList<Mark> marks;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ColorValueMarks"))
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Screen")) {
            xml.skipCurrentElement();
            continue;
        }
        // "GlobalBrightness Gamma" gives 1 | 2 = 3. A name that is not in the list adds no bit and
        // is passed over.
        int set = 0;
        const QStringList names =
            xml.attributes().value(QLatin1String("Set")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &name : names)
            for (int value = 0; value < MarkCount; ++value)
                if (name == QLatin1String(MarkNames[value]))
                    set |= 1 << value;
        const QString uuid = xml.attributes().value(QLatin1String("Uuid")).toString();
        // A UUID text that does not parse is taken as none; the entry is then left with its name
        // alone.
        marks.append({xml.attributes().value(QLatin1String("Name")).toString(), set,
                      QUuid::fromString(uuid).isNull() ? QString() : uuid});
        // Moves past the end of this element. Without it the next readNextStartElement() would
        // meet that end, return false and stop the loop after the first screen.
        xml.skipCurrentElement();
    }
    // The loop also ends at a syntax error or a cut file, so the error has to be asked for before
    // the marks are used.
    if (xml.hasError() || marks.size() != entries.size())
        return;
    for (int i = 0; i < entries.size(); ++i)
        if (marks.at(i).name != entries.at(i)->getScreenName())
            return;
    // The marks belong to the entries by position, which the comparison of names has just
    // confirmed.
    for (int i = 0; i < entries.size(); ++i) {
        entries.at(i)->setValueMarks(marks.at(i).set);
        entries.at(i)->setUuidText(marks.at(i).uuid);
    }
}

bool saveColours(const QString &work, const ScreenColorParamConfig *colours, ProjectScreens *screens,
                 QString *error)
{
    // No colour configuration is no error: neither file is written, and open() then gives an empty
    // one.
    if (!colours)
        return true;
    ScreenColorParamConfig copy;
    // The names are changed in a copy, so that saving leaves the configuration in use as it was.
    copy = *colours;
    const QList<ColorParamConfig *> entries = copy.getColorParams();
    for (ColorParamConfig *entry : entries) {
        // As children of the copy, the entries are freed along with it.
        entry->setParent(&copy);
        // The open finds an entry's screen by its name: the name the screen
        // has now (renamed, or its default name in another language), as
        // the open will name it.
        for (int tab = 0; screens && tab < screens->screenCount(); ++tab) {
            // Screens are matched by UUID, since the stored name may be out of date. An entry
            // whose screen is no longer there keeps the name it has.
            if (screens->sceneUuidText(tab) != entry->getUuidText())
                continue;
            // A screen without a name of its own goes by the text of its tab.
            const QString name = screens->screenName(tab);
            entry->setScreenName(name.isEmpty() ? screens->tabText(tab) : name);
            break;
        }
    }
    SerializeToXML writer = workingCopyWriter();
    if (!writer.saveXml(&copy, work + QLatin1Char('/') + ColorFile, QStringList(), false, true))
        return fail(error, writer.errorString());
    // The marks are written from the same entries after their names were updated: the reader drops
    // the marks if one name differs from the colour file.
    return saveColourMarks(work + QLatin1Char('/') + ColorMarksFile, entries, error);
}

bool saveDevices(ProjectConfig &record, const QString &work, const QList<DeviceBaseInfo *> &devices, QString *error)
{
    const QString folder = work + QLatin1Char('/') + DeviceFolder;
    QList<DeviceConfig *> entries;
    for (const DeviceBaseInfo *device : devices) {
        auto *entry = new DeviceConfig;
        *entry->getDeviceInfo() = *device;
        entry->getDeviceInfo()->setObjectName(QString());
        entries.append(entry);
    }
    // Handed over before the first step that can fail, so that the record has the entries even
    // when the save stops.
    record.setDevices(entries);
    if (!QDir().mkpath(folder))
        return fail(error, QStringLiteral("cannot make %1").arg(folder));
    SerializeToXML writer = workingCopyWriter();
    for (int i = 0; i < entries.size(); ++i) {
        // The file number is the device's place in the list. open() sorts by it, which brings the
        // devices back in the same order.
        const QString path = folder + QStringLiteral("/Device_") + QString::number(i) + QStringLiteral(".xml");
        if (!writer.saveXml(entries.at(i), path, QStringList(), false, true))
            return fail(error, writer.errorString());
    }
    return true;
}

// Device_<n>.xml by n; other names after them, by name.
bool deviceFileLess(const QString &a, const QString &b)
{
    // Nine digits at most keep toInt() within range; a longer number is treated as an ordinary
    // name.
    static const QRegularExpression pattern(QStringLiteral("^Device_(\\d{1,9})\\.xml$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch ma = pattern.match(a);
    const QRegularExpressionMatch mb = pattern.match(b);
    // Device_2.xml comes before Device_10.xml, which a plain text comparison would turn round.
    // Equal numbers, as in Device_1.xml and Device_01.xml, fall through to the comparison by name,
    // so the order stays definite.
    if (ma.hasMatch() && mb.hasMatch()) {
        const int na = ma.captured(1).toInt();
        const int nb = mb.captured(1).toInt();
        if (na != nb)
            return na < nb;
    } else if (ma.hasMatch() != mb.hasMatch()) {
        // Just one of the two has a number, and that one goes first.
        return ma.hasMatch();
    }
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// Device and port indexes are kept in 8 signed bits: a value beyond them
// would wrap onto another device or port.
bool fitsInt8(int value)
{
    // For example, 200 stored in a qint8 would come back as -56.
    return value >= -128 && value <= 127;
}

bool fitsUInt8(uint value)
{
    return value <= 255;
}

// Colour values go to the cards in 8 bits: brightness without a sign, gamma
// with one.
bool colourFits(const ColorParamConfig *entry)
{
    const auto brightness = [](int value) { return value >= 0 && value <= 255; };
    return brightness(entry->getGlobalBrightness()) && brightness(entry->getRBrightness())
           && brightness(entry->getGBrightness()) && brightness(entry->getBBrightness())
           && fitsInt8(entry->getGamma());
}

// The stored values of a device file before they are narrowed into a
// DeviceBaseInfo, so that a value that does not fit is seen.
class StoredDeviceValues : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "DeviceBaseInfo")
    Q_PROPERTY(QString PortName MEMBER PortName)
    Q_PROPERTY(int DeviceID MEMBER DeviceID)
    Q_PROPERTY(bool HasChildPort MEMBER HasChildPort)
    Q_PROPERTY(uint PortCount MEMBER PortCount)
    Q_PROPERTY(QString DeviceName MEMBER DeviceName)
    Q_PROPERTY(int DeviceType MEMBER DeviceType)
    Q_PROPERTY(uint ConnectCount MEMBER ConnectCount)
    Q_PROPERTY(int OnlineState MEMBER OnlineState)
    Q_PROPERTY(bool Enabled8BitLoad MEMBER Enabled8BitLoad)
public:
    // The defaults pass fits(), so a value that the file does not give is no reason to refuse it.
    QString PortName;
    int DeviceID = -1;
    bool HasChildPort = true;
    uint PortCount = 0;
    QString DeviceName;
    int DeviceType = -1;
    uint ConnectCount = 0;
    int OnlineState = 0;
    bool Enabled8BitLoad = true;

    bool fits() const
    {
        return fitsInt8(DeviceID) && fitsUInt8(PortCount) && fitsUInt8(ConnectCount) && fitsInt8(OnlineState);
    }
};

bool deviceFileFits(const QString &path)
{
    // A first, separate reading of the file: the factory makes a StoredDeviceValues wherever the
    // file has a DeviceBaseInfo, so the numbers arrive in full width. The root owns what is read
    // and frees it on return; open() loads the file again into the real types only when this check
    // passes.
    QObject root;
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("DeviceBaseInfo"), [] { return static_cast<QObject *>(new StoredDeviceValues); });
    factory.insert(QStringLiteral("DeviceCabinetConfig"), createDeviceCabinetConfig);
    SerializeToXML reader;
    if (!reader.loadXml(&root, path, factory))
        return false;
    const QList<StoredDeviceValues *> stored = root.findChildren<StoredDeviceValues *>();
    // A file without device values passes, as all_of() is true for an empty list.
    return std::all_of(stored.cbegin(), stored.cend(), [](const StoredDeviceValues *v) { return v->fits(); });
}

bool relationFits(const BackInfoConfig *entry)
{
    return fitsInt8(entry->getMSTDevice()) && fitsInt8(entry->getMSTPort()) && fitsInt8(entry->getSLVDevice())
           && fitsInt8(entry->getSLVPort());
}

// The first match in the order of the list wins; without a match the result is an empty string,
// which callers take as "not in the archive".
QString firstEndingWith(const QStringList &files, const QString &suffix)
{
    for (const QString &file : files) {
        if (file.endsWith(suffix, Qt::CaseSensitive))
            return file;
    }
    return QString();
}

} // namespace

OpenedProject::OpenedProject()
    : m_work(QDir::tempPath() + QStringLiteral("/OrvantaProject-XXXXXX"))
{
}

OpenedProject::~OpenedProject()
{
    // open() makes these entries without a parent, so they are freed here. It lists each one
    // before loading it, so a refused file does not leak its entry.
    qDeleteAll(devices);
}

QList<DeviceBaseInfo *> OpenedProject::deviceInfos() const
{
    // The infos stay children of their entries and must not outlive this object. An entry without
    // one is skipped, so the positions here can differ from those in devices.
    QList<DeviceBaseInfo *> infos;
    for (DeviceConfig *entry : devices) {
        if (auto *info = entry->findChild<DeviceBaseInfo *>(QStringLiteral("DeviceBaseInfo")))
            infos.append(info);
    }
    return infos;
}

namespace ProjectArchive {

bool isValidProjectName(const QString &name)
{
    // ASCII letters, digits, "_" and the characters U+4E00 to U+9FA5. A dot is not among them,
    // which agrees with projectNameFromFileName() cutting at the first one.
    static const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9_\\x{4e00}-\\x{9fa5}]+$"));
    return !name.isEmpty() && name.size() <= 25 && rule.match(name).hasMatch();
}

QString projectNameFromFileName(const QString &fileName)
{
    // "Hall.v2.srcx" gives "Hall". A name that begins with a dot gives an empty string, which
    // isValidProjectName() refuses.
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString unnamedSceneFileName(int number)
{
    return SceneFilePrefix + QString::number(number) + QStringLiteral(".xml");
}

QString namedSceneFileName(const QString &screenName)
{
    // The name itself is stored in the screen file; the member name only has
    // to be safe and one of its own: letters, digits, blank and "-" stay,
    // everything else is written as %XX of its UTF-8 bytes.
    QString encoded;
    // "A_1/2" becomes "A%5F1%2F2" and so the member "SceneInfo_A%5F1%2F2R.xml".
    for (int i = 0; i < screenName.size(); ++i) {
        const QChar c = screenName.at(i);
        // Characters beyond U+FFFF take two QChars, and one half alone has no UTF-8 form, so both
        // are encoded together: U+1F600 gives "%F0%9F%98%80".
        if (c.isHighSurrogate() && i + 1 < screenName.size()) {
            const QByteArray bytes = screenName.mid(i, 2).toUtf8();
            for (char byte : bytes)
                encoded += QLatin1Char('%') + QString::number(quint8(byte), 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++i;
            continue;
        }
        // The underscore has to be encoded because sceneSortKey() ends the number at the second
        // one: with it left in place, a screen named "5_a" would sort as number 5.
        if ((c.isLetterOrNumber() && c != QLatin1Char('_')) || c == QLatin1Char(' ') || c == QLatin1Char('-')) {
            encoded += c;
            continue;
        }
        const QByteArray bytes = QString(c).toUtf8();
        for (char byte : bytes)
            encoded += QLatin1Char('%') + QString::number(quint8(byte), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    // File names end at 255 bytes: a long name keeps its start and a hash.
    if (encoded.toUtf8().size() > 160) {
        QString cut;
        // Moves by whole units, three characters for a %XX, so that no escape is cut in two. It
        // stops at 120 to 122 bytes; with "~", 12 hash digits, prefix and ending the member stays
        // within 150 bytes.
        for (int i = 0; i < encoded.size() && cut.toUtf8().size() < 120;) {
            const int step = encoded.at(i) == QLatin1Char('%') ? 3 : (encoded.at(i).isHighSurrogate() ? 2 : 1);
            cut += encoded.mid(i, step);
            i += step;
        }
        // The hash is taken over the full name, so long names with the same beginning stay apart,
        // and so does the "~2" that saveScenes() adds to a repeated name. The "~" before it cannot
        // come from the name itself, where it would be written as %7E.
        const QByteArray hash = QCryptographicHash::hash(screenName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
        encoded = cut + QLatin1Char('~') + QString::fromLatin1(hash);
    }
    return SceneFilePrefix + encoded + QStringLiteral("R.xml");
}

int sceneSortKey(const QString &path)
{
    const int first = path.indexOf(QLatin1Char('_'));
    if (first < 0)
        return 0;
    // "SceneInfo_12.xml" is reduced to "12.xml" and then to "12". Whatever does not read as a
    // whole decimal number, or overflows an int, gives 0, the same key as a named screen.
    QString key = path.mid(first + 1);
    const int next = key.indexOf(QLatin1Char('_'));
    if (next >= 0)
        key.truncate(next);
    const int dot = key.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        key.truncate(dot);
    bool ok = false;
    const int value = key.toInt(&ok, 10);
    return ok ? value : 0;
}

bool cabinetTypeFits(const CabinetData *type)
{
    if (!type)
        return false;
    const float measures[] = {type->getCabinetsize(), type->getCabinetHsize(), type->getCabinetweight(),
                              type->getCabinetPointspace()};
    // Width and height must be at least 1. The other measures may be zero but neither NaN nor
    // infinite.
    return type->getWidth() > 0 && type->getHeight() > 0
           && std::all_of(std::begin(measures), std::end(measures), [](float v) { return std::isfinite(v); });
}

const CabinetData *firstUnfitCabinetType(const QList<CabinetData *> &types)
{
    for (const CabinetData *type : types) {
        if (!cabinetTypeFits(type))
            return type;
    }
    return nullptr;
}

// Everything up to the packing touches only the temporary folder and the record, so an archive
// already there is not changed by a failure before that step. On failure error names the step;
// reason is set only where the disk's error number or the packing gives a cause.
bool save(ProjectConfig &record, const ProjectSaveInput &input, QString *error, QString *reason)
{
    const QString project = record.getProject();
    if (!isValidProjectName(project))
        return fail(error, QStringLiteral("invalid project name \"%1\"").arg(project));
    // What the open refuses is never written.
    if (const CabinetData *unfit = firstUnfitCabinetType(record.getCabinets()))
        return fail(error, QStringLiteral("cabinet type \"%1\" has no usable size").arg(unfit->getCabinet()));
    const QFileInfo folder(record.getPath());
    // The folder is not created: a record whose path does not exist is refused before anything is
    // written.
    if (!folder.isDir())
        return fail(error, QStringLiteral("no folder %1").arg(record.getPath()));
    const QString archive = folder.absoluteFilePath() + QLatin1Char('/') + project + QStringLiteral(".srcx");

    // Removed with its contents when the function returns, whether the save succeeded or not.
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/OrvantaProject-XXXXXX"));
    if (!temp.isValid())
        return fail(error, QStringLiteral("no temporary folder"));
    const QString work = temp.path();

    // The members go to the temporary folder: a write the disk refuses
    // there leaves its error number, which says why better than the member.
    errno = 0;
    // Only a full disk, a used-up quota, a file too large or a read-only file system is told as a
    // reason; other codes may be left over from calls that have nothing to do with the failure. As
    // both this and fail() return false, "fail(...) || diskRefused()" runs both and still gives
    // false.
    const auto diskRefused = [&]() {
        const int code = errno;
        if (reason && (code == ENOSPC || code == EDQUOT || code == EFBIG || code == EROFS))
            *reason = SafeFile::writeFailure(archive, code);
        return false;
    };
    record.clearChildren();
    const QString description = work + QLatin1Char('/') + project + QStringLiteral(".qxcfg");
    // Changed in the record itself, so the new time stays there even if a later step fails.
    record.setUpdateTime(QDateTime::currentDateTime());
    SerializeToXML writer = workingCopyWriter();
    // This creates the description. saveCabinets() and saveScenes() append to the same file and
    // therefore have to come after it.
    if (!writer.saveXml(&record, description, QStringList(), false, true))
        return fail(error, writer.errorString()) || diskRefused();
    if (!saveCabinets(writer, description, work, record.getCabinets(), input.packageFolders, error))
        return diskRefused();
    if (!saveScenes(record, writer, description, work, input.screens, error))
        return diskRefused();
    if (!saveBackups(work, input.backups, error) || !saveColours(work, input.colours, input.screens, error)
        || !saveDevices(record, work, input.devices, error))
        return diskRefused();
    // A file that is not named or does not exist is simply left out; one that exists but cannot be
    // copied stops the save.
    if (!input.tovelConfigFile.isEmpty() && QFileInfo::exists(input.tovelConfigFile)
        && !copyRegularFile(input.tovelConfigFile, work + QLatin1Char('/') + TovelFile))
        return fail(error, QStringLiteral("cannot copy %1").arg(input.tovelConfigFile)) || diskRefused();

    QString zipError;
    // Comes last, when all members are complete. The packing gives its own reason, so errno is not
    // asked here.
    if (ZipFolder::pack(work, archive, &zipError, reason) != ZipFolder::Result::Ok)
        return fail(error, zipError);
    return true;
}

namespace {

QByteArray firstBytes(const QString &path)
{
    QFile file;
    // A file that cannot be opened gives no bytes and a very short one fewer than four; neither
    // equals a signature in the comparisons below.
    return SafeFile::openForReading(&file, path) ? file.read(4) : QByteArray();
}

bool beginsLikeAnArchive(const QString &path)
{
    // A member's local header, or the end record that alone makes an empty
    // archive.
    const QByteArray start = firstBytes(path);
    return start == QByteArray("PK\x03\x04", 4) || start == QByteArray("PK\x05\x06", 4);
}

// An archive that holds members begins with the first one's header.
bool beginsWithAMember(const QString &path)
{
    return firstBytes(path) == QByteArray("PK\x03\x04", 4);
}

} // namespace

// A null result means refused: code tells the kind, error the detail, and reason, where one is
// known, a text on the cause. Each of the three may be null.
std::unique_ptr<OpenedProject> open(const QString &archivePath, OpenError *code, QString *error,
                                    const ZipFolder::Limits &limits, QString *reason)
{
    if (reason)
        reason->clear();
    // Stands in when the caller wants no code, so that the code below can set the result without
    // asking.
    OpenError dummy = OpenError::None;
    OpenError &result = code ? *code : dummy;
    result = OpenError::None;
    // Each refusal leaves through here. The half-filled OpenedProject is freed as open() returns,
    // so the caller does not get part of a project.
    auto refuse = [&](OpenError what, const QString &text) {
        result = what;
        if (error)
            *error = text;
        return std::unique_ptr<OpenedProject>();
    };

    const QFileInfo file(archivePath);
    auto opened = std::make_unique<OpenedProject>();
    opened->archivePath = file.absoluteFilePath();
    opened->archiveFolder = file.absolutePath();
    opened->baseName = projectNameFromFileName(file.fileName());
    if (!isValidProjectName(opened->baseName))
        return refuse(OpenError::BadName, QStringLiteral("invalid project name \"%1\"").arg(opened->baseName));
    if (opened->folder().isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate("ProjectArchive", "无法在临时文件夹 %1 中建立解包用的文件夹。")
                          .arg(QDir::toNativeSeparators(QDir::tempPath()));
        return refuse(OpenError::CannotUnpack, QStringLiteral("no temporary folder"));
    }

    QStringList files;
    QString zipError;
    QString why;
    const ZipFolder::Result unpacked =
        ZipFolder::unpack(archivePath, opened->folder(), &files, limits, &zipError, &why);
    // Bytes that never were an archive, unlike a cut one (it begins like
    // every archive), are not a project file at all.
    if (unpacked == ZipFolder::Result::CannotOpen && file.isFile() && file.isReadable()) {
        if (!beginsLikeAnArchive(archivePath))
            return refuse(OpenError::NotProject, zipError);
        // It is there and begins with a member, yet cannot be read: cut
        // short or damaged. An archive of no members is a missing project.
        if (beginsWithAMember(archivePath))
            return refuse(OpenError::Refused, zipError);
    }
    // What is still CannotOpen here is either not a readable file or one that begins with the end
    // record. With a reason from the unpacking it is reported as unreadable, without one as having
    // no files, so this test has to come before the plain one further down.
    if (unpacked == ZipFolder::Result::CannotOpen && !why.isEmpty()) {
        if (reason)
            *reason = why;
        return refuse(OpenError::Unreadable, zipError);
    }
    // The trouble lies with the temporary folder and not with the archive, so it gets a code of
    // its own.
    if (unpacked == ZipFolder::Result::WriteFailed) {
        if (reason)
            *reason = why.isEmpty() ? zipError : why;
        return refuse(OpenError::CannotUnpack, zipError);
    }
    if (unpacked == ZipFolder::Result::CannotOpen)
        return refuse(OpenError::NoFiles, zipError);
    // Comes after the cases with their own codes: whatever else the unpacking did not accept ends
    // here.
    if (unpacked != ZipFolder::Result::Ok)
        return refuse(OpenError::Refused, zipError);
    if (files.isEmpty())
        return refuse(OpenError::NoFiles, QStringLiteral("empty archive"));
    const QString work = opened->folder();

    // The description.
    opened->record = std::make_unique<ProjectConfig>();
    ProjectConfig *record = opened->record.get();
    // Set before loading so that an archive without a description still passes the check of the
    // stored name below. A description may overwrite both values; they are set again after that
    // check.
    record->setProject(opened->baseName);
    record->setPath(opened->archiveFolder);
    const QString description = firstEndingWith(files, QStringLiteral(".qxcfg"));
    if (!description.isEmpty()) {
        Serializer::ObjectFactory factory;
        factory.insert(QStringLiteral("CabinetData"), createCabinetData);
        factory.insert(QStringLiteral("SceneConfig"), createSceneConfig);
        SerializeToXML reader;
        // Half a description would save as a project without its screens.
        if (!reader.loadXml(record, description, factory))
            return refuse(OpenError::Refused, QStringLiteral("description: %1").arg(reader.errorString()));
    }
    if (!isValidProjectName(record->getProject()))
        return refuse(OpenError::BadName, QStringLiteral("invalid stored project name \"%1\"").arg(record->getProject()));
    // The file actually opened names the project and its folder.
    record->setProject(opened->baseName);
    record->setPath(opened->archiveFolder);

    // The types remain children of the record, so this list is valid only as long as the record.
    opened->cabinets = descendantsNamed<CabinetData>(record, QStringLiteral("CabinetData"));
    for (const CabinetData *type : qAsConst(opened->cabinets)) {
        QString package;
        const QString stored = type->getFilePath();
        if (!stored.isEmpty()) {
            // Stored paths may use either separator: both "C:\lib\P2.rcfgx" and "/lib/P2.rcfgx"
            // give "P2.rcfgx". A path that ends in a separator gives an empty name and is refused.
            const QString name = stored.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
            if (!isBareName(name))
                return refuse(OpenError::Refused, QStringLiteral("cabinet package name \"%1\"").arg(stored));
            const QString candidate = work + QLatin1Char('/') + CabinetsFolder + QLatin1Char('/') + name;
            // A package that is not in the archive is no error: the type is kept with an empty
            // package path.
            if (QFileInfo(candidate).isFile() && isInside(candidate, work))
                package = candidate;
        }
        if (!cabinetTypeFits(type))
            return refuse(OpenError::Refused, QStringLiteral("cabinet type \"%1\" has no usable size").arg(type->getCabinet()));
        // One item for each type, empty or not, so that packageFiles and cabinets agree by index.
        opened->packageFiles.append(package);
    }

    const QList<SceneConfig *> sceneEntries = descendantsNamed<SceneConfig>(record, QStringLiteral("SceneConfig"));
    for (SceneConfig *entry : sceneEntries) {
        const QString name = entry->getPath();
        // Checked before the path is built, because the name comes from the archive and could
        // otherwise lead out of the work folder.
        if (!isBareName(name))
            return refuse(OpenError::Refused, QStringLiteral("screen file name \"%1\"").arg(name));
        const QString path = work + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile() || !isInside(path, work))
            return refuse(OpenError::Refused, QStringLiteral("screen file \"%1\" is missing").arg(name));
        // A second entry for the same file is dropped from both lists, so that scenePaths and
        // scenes keep matching by index.
        if (opened->scenePaths.contains(path))
            continue;
        opened->scenePaths.append(path);
        opened->scenes.append(entry);
    }
    // Each screen file takes a screen number while the project is built.
    if (opened->scenePaths.size() > MaxScreenFiles)
        return refuse(OpenError::Refused, QStringLiteral("%1 screen files, more than %2")
                                              .arg(opened->scenePaths.size())
                                              .arg(MaxScreenFiles));

    // Devices, in the order of their numbers.
    const QDir deviceDir(work + QLatin1Char('/') + DeviceFolder);
    // An archive without this folder is accepted and has no devices.
    if (deviceDir.exists()) {
        QStringList names = deviceDir.entryList(QDir::Files);
        std::sort(names.begin(), names.end(), deviceFileLess);
        Serializer::ObjectFactory factory;
        factory.insert(QStringLiteral("DeviceConfig"), createDeviceConfig);
        factory.insert(QStringLiteral("DeviceBaseInfo"), createDeviceInfo);
        factory.insert(QStringLiteral("DeviceCabinetConfig"), createDeviceCabinetConfig);
        SerializeToXML reader;
        for (const QString &name : qAsConst(names)) {
            const QString path = deviceDir.filePath(name);
            // Has to come before the real load, which narrows the values and would hide one that
            // does not fit.
            if (!deviceFileFits(path))
                return refuse(OpenError::Refused, QStringLiteral("device file %1").arg(name));
            auto *entry = new DeviceConfig;
            // Listed before it is loaded, so that the destructor of OpenedProject frees it if the
            // load is refused.
            opened->devices.append(entry);
            if (!reader.loadXml(entry, path, factory))
                return refuse(OpenError::Refused, QStringLiteral("device file %1: %2").arg(name, reader.errorString()));
        }
    }

    // Backup relations.
    const QString backInfo = work + QLatin1Char('/') + BackInfoFile;
    if (QFileInfo(backInfo).isFile()) {
        // Holds the entries only while they are copied into plain BackInfo values, and frees them
        // at the end of this block.
        QObject root;
        Serializer::ObjectFactory factory;
        factory.insert(QStringLiteral("BackInfoConfig"), createBackInfoConfig);
        SerializeToXML reader;
        if (!reader.loadXml(&root, backInfo, factory))
            return refuse(OpenError::Refused, QStringLiteral("backup relations: %1").arg(reader.errorString()));
        const QList<BackInfoConfig *> entries = descendantsNamed<BackInfoConfig>(&root, QStringLiteral("BackInfoConfig"));
        for (const BackInfoConfig *entry : entries) {
            // Once this has passed, the casts to qint8 below keep each value as it is.
            if (!relationFits(entry))
                return refuse(OpenError::Refused, QStringLiteral("backup relation %1 out of range").arg(entry->getGUID()));
            BackInfo relation;
            relation.guid = entry->getGUID();
            relation.mstComName = entry->getMSTComName();
            relation.mstDevice = qint8(entry->getMSTDevice());
            relation.mstPort = qint8(entry->getMSTPort());
            relation.slvComName = entry->getSLVComName();
            relation.slvDevice = qint8(entry->getSLVDevice());
            relation.slvPort = qint8(entry->getSLVPort());
            // operator[] makes an empty list the first time a key is met; the relations of one key
            // keep their order from the file.
            opened->backups[entry->getMapKey()].append(relation);
        }
    }

    // Colour values; an archive without them gives an empty configuration.
    opened->colours = std::make_unique<ScreenColorParamConfig>();
    const QString colours = work + QLatin1Char('/') + ColorFile;
    if (QFileInfo(colours).isFile()) {
        Serializer::ObjectFactory factory;
        factory.insert(QStringLiteral("ScreenColorParamConfig"), createScreenColorParamConfig);
        factory.insert(QStringLiteral("ColorParamConfig"), createColorParamConfig);
        SerializeToXML reader;
        if (!reader.loadXml(opened->colours.get(), colours, factory))
            return refuse(OpenError::Refused, QStringLiteral("colour values: %1").arg(reader.errorString()));
        const QList<ColorParamConfig *> entries =
            descendantsNamed<ColorParamConfig>(opened->colours.get(), QStringLiteral("ColorParamConfig"));
        // All entries are checked before the first is appended.
        for (ColorParamConfig *entry : entries) {
            if (!colourFits(entry))
                return refuse(OpenError::Refused,
                              QStringLiteral("colour values of \"%1\" out of range").arg(entry->getScreenName()));
        }
        // The load only makes the entries children of the configuration's tree; here they join the
        // list that getColorParams() returns.
        for (ColorParamConfig *entry : entries)
            opened->colours->appendColorParam(entry);
        // Has to follow the appending, as the marks are matched with this list by position. Marks
        // that do not match leave the colour values usable, so no result is asked for.
        readColourMarks(work + QLatin1Char('/') + ColorMarksFile, opened->colours->getColorParams());
    }

    // Optional: the path stays empty when the archive has no such member.
    opened->tovelConfigFile = firstEndingWith(files, TovelFile);
    return opened;
}

} // namespace ProjectArchive

#include "projectarchive.moc"
