/*
 * Writes colour gamut data as XML and reads it back, either plain through SerializeColorGamutInfo
 * or encrypted through ColorGamutInfoOpertion. Saving copies the data into m_info, and the add
 * methods then build one section each in m_doc. Loading fills a new ColorGamutInfo section by
 * section and hands it to the caller. Two exceptions end a load: RefusedContent for a value
 * outside the limits, which loadFromXmlString turns into null, and NullDomNodeException for an
 * absent element, which the file-level loaders turn into null.
 */
#include "colorgamutinfofile.h"

#include "multibatchlog.h"
#include "textcipher.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>
#include <memory>

#include <safefile.h>

namespace {

// A read value that the file must not carry; ends the load without a record.
struct RefusedContent
{
};

// Element names in the order of gamutValues; entry i here and there must mean the same field, for
// instance 3 is GreenLum in both.
const char *const GamutTags[9] = {"RedLum", "RedCx", "RedCy", "GreenLum", "GreenCx", "GreenCy",
                                  "BlueLum", "BlueCx", "BlueCy"};
// Element names in the order of coefValues, paired by index in the same way.
const char *const CoefTags[9] = {"redRCoef", "redGCoef", "redBCoef", "greenRCoef", "greenGCoef",
                                 "greenBCoef", "blueRCoef", "blueGCoef", "blueBCoef"};

// Gives the address of field i in g, so that one loop can read or write all nine. The index must
// be 0 to 8 and the pointer is valid as long as g.
double *gamutValues(BatchAdjustColorGamut &g, int i)
{
    double *const values[9] = {&g.RedLum, &g.RedCx, &g.RedCy, &g.GreenLum, &g.GreenCx,
                               &g.GreenCy, &g.BlueLum, &g.BlueCx, &g.BlueCy};
    return values[i];
}

// The integer counterpart of gamutValues, with the same range for i.
int *coefValues(BatchCoefficient &c, int i)
{
    int *const values[9] = {&c.redRCoef, &c.redGCoef, &c.redBCoef, &c.greenRCoef, &c.greenGCoef,
                            &c.greenBCoef, &c.blueRCoef, &c.blueGCoef, &c.blueBCoef};
    return values[i];
}

QString fixed4(double v)
{
    // Rounds to four decimals with a point whatever the locale: 0.31271 is stored as 0.3127, so a
    // saved and reloaded value can differ slightly.
    return QString::number(v, 'f', 4);
}

double finiteDouble(const QString &tag, const QDomElement &element)
{
    // Text such as "nan", "inf" or "1e999" does not give a finite number and is refused here; text
    // that is no number at all reads as 0 and passes.
    const double v = SerializeColorGamutInfo::getNodeDouble(tag, element);
    if (!std::isfinite(v))
        throw RefusedContent();
    return v;
}

// Reads a batch number used as a map key; zero is allowed, a negative one ends the load.
int batchIndex(const QDomElement &item, const QString &tag)
{
    const int index = SerializeColorGamutInfo::getNodeInt(tag, item);
    if (index < 0)
        throw RefusedContent();
    return index;
}

// The direct "item" children of a section, at most the allowed number.
QList<QDomElement> sectionItems(const QDomElement &root, const QString &section)
{
    QList<QDomElement> items;
    // An absent section gives a null element, whose child search is null too, so the result is an
    // empty list and not an error.
    const QDomElement s = root.firstChildElement(section);
    for (QDomElement e = s.firstChildElement(QStringLiteral("item")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("item"))) {
        // Checked before the append, so exactly MaxItemsPerSection items are accepted and the next
        // one ends the load.
        if (items.size() == SerializeColorGamutInfo::MaxItemsPerSection)
            throw RefusedContent();
        items.append(e);
    }
    return items;
}

void readGamut(BatchAdjustColorGamut &g, const QDomElement &element)
{
    // All nine elements must be present below the given element; a missing one throws
    // NullDomNodeException.
    for (int i = 0; i < 9; ++i)
        *gamutValues(g, i) = finiteDouble(QLatin1String(GamutTags[i]), element);
}

} // namespace

// For a missing RedLum the message reads "NullDomNodeException: func: getNodeText(); error: not
// find node:RedLum".
NullDomNodeException::NullDomNodeException(const QString &function, const QString &error)
    : m_message(QStringLiteral("NullDomNodeException: func: %1(); error: %2").arg(function, error).toUtf8())
{
}

// Used when saving, the reverse of s_ColorTypeDict; both must list the same pairs or a colour
// changes between save and load.
const QMap<int, QString> SerializeColorGamutInfo::s_ColorNameDict = {
    {0, QStringLiteral("Red")}, {1, QStringLiteral("Green")}, {2, QStringLiteral("Blue")}};
const QMap<QString, int> SerializeColorGamutInfo::s_ColorTypeDict = {
    {QStringLiteral("Red"), 0}, {QStringLiteral("Green"), 1}, {QStringLiteral("Blue"), 2}};

QString SerializeColorGamutInfo::saveToXmlString(const ColorGamutInfo &info)
{
    // The add methods read from this member, so it must be set before any of them runs.
    m_info = info;
    // Drops the tree of an earlier save; without it a reused serializer would append a second root
    // element.
    m_doc.clear();
    // The declaration has to come before the root element, so this call must stay first.
    addInstruction();
    QDomElement root = addRootNode();
    addBatchColorGamutNodes(root);
    addExtendCoefResultNodes(root);
    addDicBatchNameNodes(root);
    addExtendCGNodes(root);
    addBatchSDataNodes(root);
    // The loader does not read this element; it finds the sections by name and does not depend on
    // their order.
    addTextNode(QStringLiteral("StrVersion"), QStringLiteral("1.0.1"), root);
    return m_doc.toString(1);
}

void SerializeColorGamutInfo::addInstruction()
{
    m_doc.appendChild(m_doc.createProcessingInstruction(QStringLiteral("xml"),
                                                        QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

QDomElement SerializeColorGamutInfo::addRootNode()
{
    // The root's own name is not checked when loading, whereas the section names below it are
    // matched exactly.
    m_root = m_doc.createElement(QStringLiteral("ColorGamutInfo"));
    m_root.setAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    m_root.setAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    m_doc.appendChild(m_root);
    return m_root;
}

QDomElement SerializeColorGamutInfo::addTextNode(const QString &tag, const QString &text, QDomElement &parent)
{
    // createTextNode leaves the escaping to the DOM, so names with characters such as < or & can
    // be passed as they are.
    QDomElement e = m_doc.createElement(tag);
    e.appendChild(m_doc.createTextNode(text));
    parent.appendChild(e);
    return e;
}

// Writes each entry as item, with key/string for the batch key and value/ColorGamut for the nine
// numbers; makeBatchColorGamutObjectItem reads this shape.
void SerializeColorGamutInfo::addBatchColorGamutNodes(QDomElement &root)
{
    QDomElement section = m_doc.createElement(QStringLiteral("BatchColorGamut"));
    root.appendChild(section);
    for (auto it = m_info.BatchColorGamut.cbegin(); it != m_info.BatchColorGamut.cend(); ++it) {
        QDomElement item = m_doc.createElement(QStringLiteral("item"));
        section.appendChild(item);
        QDomElement key = m_doc.createElement(QStringLiteral("key"));
        item.appendChild(key);
        addTextNode(QStringLiteral("string"), it.key(), key);
        QDomElement value = m_doc.createElement(QStringLiteral("value"));
        item.appendChild(value);
        QDomElement gamut = m_doc.createElement(QStringLiteral("ColorGamut"));
        value.appendChild(gamut);
        // gamutValues needs a modifiable object, hence the copy. A null record is written with the
        // default values, so its key is kept and it comes back as a real record.
        BatchAdjustColorGamut g = it.value() ? *it.value() : BatchAdjustColorGamut();
        for (int i = 0; i < 9; ++i)
            addTextNode(QLatin1String(GamutTags[i]), fixed4(*gamutValues(g, i)), gamut);
    }
}

// Same item layout as the gamut section, but keyed by a number and with integer coefficients
// written without rounding.
void SerializeColorGamutInfo::addExtendCoefResultNodes(QDomElement &root)
{
    QDomElement section = m_doc.createElement(QStringLiteral("ExtendCoefResult"));
    root.appendChild(section);
    for (auto it = m_info.ExtendCoefResult.cbegin(); it != m_info.ExtendCoefResult.cend(); ++it) {
        QDomElement item = m_doc.createElement(QStringLiteral("item"));
        section.appendChild(item);
        QDomElement key = m_doc.createElement(QStringLiteral("key"));
        item.appendChild(key);
        addTextNode(QStringLiteral("int"), QString::number(it.key()), key);
        QDomElement value = m_doc.createElement(QStringLiteral("value"));
        item.appendChild(value);
        QDomElement coef = m_doc.createElement(QStringLiteral("Coefficient"));
        value.appendChild(coef);
        // A null record is stored as a default BatchCoefficient.
        BatchCoefficient c = it.value() ? *it.value() : BatchCoefficient();
        for (int i = 0; i < 9; ++i)
            addTextNode(QLatin1String(CoefTags[i]), QString::number(*coefValues(c, i)), coef);
    }
}

// Stores number and name as key/int and value/string; the loader takes the number from the text of
// the whole key element.
void SerializeColorGamutInfo::addDicBatchNameNodes(QDomElement &root)
{
    QDomElement section = m_doc.createElement(QStringLiteral("DicBatchName"));
    root.appendChild(section);
    for (auto it = m_info.DicBatchName.cbegin(); it != m_info.DicBatchName.cend(); ++it) {
        QDomElement item = m_doc.createElement(QStringLiteral("item"));
        section.appendChild(item);
        QDomElement key = m_doc.createElement(QStringLiteral("key"));
        item.appendChild(key);
        addTextNode(QStringLiteral("int"), QString::number(it.key()), key);
        QDomElement value = m_doc.createElement(QStringLiteral("value"));
        item.appendChild(value);
        addTextNode(QStringLiteral("string"), it.value(), value);
    }
}

void SerializeColorGamutInfo::addExtendCGNodes(QDomElement &root)
{
    QDomElement section = m_doc.createElement(QStringLiteral("ExtendCG"));
    root.appendChild(section);
    // There is a single gamut here, so its nine elements sit directly in the section without item.
    // They are written even when ExtendCG is null, because the loader requires them.
    BatchAdjustColorGamut g = m_info.ExtendCG ? *m_info.ExtendCG : BatchAdjustColorGamut();
    for (int i = 0; i < 9; ++i)
        addTextNode(QLatin1String(GamutTags[i]), fixed4(*gamutValues(g, i)), section);
}

void SerializeColorGamutInfo::addBatchSDataNodes(QDomElement &root)
{
    QDomElement section = m_doc.createElement(QStringLiteral("BatchSData"));
    root.appendChild(section);
    for (auto it = m_info.BatchSData.cbegin(); it != m_info.BatchSData.cend(); ++it) {
        QDomElement item = m_doc.createElement(QStringLiteral("item"));
        section.appendChild(item);
        QDomElement key = m_doc.createElement(QStringLiteral("key"));
        item.appendChild(key);
        addTextNode(QStringLiteral("int"), QString::number(it.key()), key);
        QDomElement value = m_doc.createElement(QStringLiteral("value"));
        item.appendChild(value);
        QDomElement state = m_doc.createElement(QStringLiteral("BatchStateData"));
        value.appendChild(state);
        const BatchStateData empty;
        // A missing record falls back to the default one. The named local keeps the reference
        // valid through the rest of the loop body.
        const BatchStateData &s = it.value() ? *it.value() : empty;
        QDomElement size = m_doc.createElement(QStringLiteral("AllScreenSize"));
        state.appendChild(size);
        addTextNode(QStringLiteral("Width"), QString::number(s.AllScreenSize.width()), size);
        addTextNode(QStringLiteral("Height"), QString::number(s.AllScreenSize.height()), size);
        addTextNode(QStringLiteral("SerialPort"), s.SerialPort, state);
        addTextNode(QStringLiteral("ScreenIndex"), QString::number(s.ScreenIndex), state);
        addTextNode(QStringLiteral("StartX"), QString::number(s.StartX), state);
        addTextNode(QStringLiteral("StartY"), QString::number(s.StartY), state);
        addTextNode(QStringLiteral("SelectWidth"), QString::number(s.SelectWidth), state);
        addTextNode(QStringLiteral("SelectHeight"), QString::number(s.SelectHeight), state);
        QDomElement start = m_doc.createElement(QStringLiteral("AllScreenStartPoint"));
        state.appendChild(start);
        addTextNode(QStringLiteral("X"), QString::number(s.AllScreenStartPoint.x()), start);
        addTextNode(QStringLiteral("Y"), QString::number(s.AllScreenStartPoint.y()), start);
        // The wrapper is named GunMPrecision, unlike its entries, so that the loader's search for
        // GunMeasurementPrecision passes over it and lands on the first entry.
        QDomElement list = m_doc.createElement(QStringLiteral("GunMPrecision"));
        state.appendChild(list);
        for (const GunMeasurementPrecision *g : s.GunMeasurementPrecisionList) {
            QDomElement e = m_doc.createElement(QStringLiteral("GunMeasurementPrecision"));
            list.appendChild(e);
            // A colour number outside 0 to 2 is written as empty text, which getNodeEnum reads
            // back as 0.
            addTextNode(QStringLiteral("Color"), s_ColorNameDict.value(g->GMPColor), e);
            addTextNode(QStringLiteral("Lum"), fixed4(double(g->Lum)), e);
            addTextNode(QStringLiteral("Cx"), fixed4(double(g->Cx)), e);
            addTextNode(QStringLiteral("Cy"), fixed4(double(g->Cy)), e);
            addTextNode(QStringLiteral("StrVersion"), g->StrVersion, e);
        }
    }
}

// Returns a record that the caller must delete, or null for refused content. NullDomNodeException
// is not caught here, so direct callers have to handle it.
ColorGamutInfo *SerializeColorGamutInfo::loadFromXmlString(const QString &text)
{
    // The format has no document type; refusing one keeps entity expansion out.
    if (text.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive))
        return nullptr;
    QDomDocument doc;
    doc.setContent(text);
    // Held by the smart pointer until every section is read, so that either exception frees it.
    auto info = std::make_unique<ColorGamutInfo>();
    // If parsing yields no root element, the item sections read as empty and makeExtendCGObject
    // then throws because its elements are absent.
    const QDomElement root = doc.firstChildElement();
    try {
        makeBatchColorGamutObject(root, info.get());
        makeExtendCoefResultObject(root, info.get());
        makeDicBatchNameObject(root, info.get());
        makeExtendCGObject(root, info.get());
        makeBatchSDataObject(root, info.get());
    } catch (const RefusedContent &) {
        return nullptr;
    }
    return info.release();
}

void SerializeColorGamutInfo::makeBatchColorGamutObject(const QDomElement &root, ColorGamutInfo *info)
{
    for (const QDomElement &item : sectionItems(root, QStringLiteral("BatchColorGamut")))
        makeBatchColorGamutObjectItem(item, info);
}

void SerializeColorGamutInfo::makeExtendCoefResultObject(const QDomElement &root, ColorGamutInfo *info)
{
    for (const QDomElement &item : sectionItems(root, QStringLiteral("ExtendCoefResult")))
        makeExtendCoefResultObjectItem(item, info);
}

void SerializeColorGamutInfo::makeDicBatchNameObject(const QDomElement &root, ColorGamutInfo *info)
{
    for (const QDomElement &item : sectionItems(root, QStringLiteral("DicBatchName")))
        makeDicBatchNameObjectItem(item, info);
}

// Unlike the item sections this one is mandatory: a missing ExtendCG makes the first lookup throw.
void SerializeColorGamutInfo::makeExtendCGObject(const QDomElement &root, ColorGamutInfo *info)
{
    const QDomElement section = root.firstChildElement(QStringLiteral("ExtendCG"));
    auto gamut = std::make_unique<BatchAdjustColorGamut>();
    readGamut(*gamut, section);
    // The old record is replaced only after all nine values have been read.
    delete info->ExtendCG;
    info->ExtendCG = gamut.release();
}

void SerializeColorGamutInfo::makeBatchSDataObject(const QDomElement &root, ColorGamutInfo *info)
{
    for (const QDomElement &item : sectionItems(root, QStringLiteral("BatchSData")))
        makeBatchSDataObjectItem(item, info);
}

void SerializeColorGamutInfo::makeBatchColorGamutObjectItem(const QDomElement &item, ColorGamutInfo *info)
{
    // The search finds key/string first, since key is written before value.
    const QString key = getNodeText(QStringLiteral("string"), item);
    auto gamut = std::make_unique<BatchAdjustColorGamut>();
    readGamut(*gamut, item);
    // When a key occurs twice the later item wins; the earlier record is deleted, and for a new
    // key the delete acts on null and does nothing.
    delete info->BatchColorGamut.value(key);
    info->BatchColorGamut.insert(key, gamut.release());
}

void SerializeColorGamutInfo::makeExtendCoefResultObjectItem(const QDomElement &item, ColorGamutInfo *info)
{
    const int key = batchIndex(item, QStringLiteral("int"));
    auto coef = std::make_unique<BatchCoefficient>();
    for (int i = 0; i < 9; ++i) {
        const int v = getNodeInt(QLatin1String(CoefTags[i]), item);
        // Coefficients from 0 up to and including MaxCoefficient are accepted; one value outside
        // ends the whole load.
        if (v < 0 || v > MaxCoefficient)
            throw RefusedContent();
        *coefValues(*coef, i) = v;
    }
    // A repeated batch number replaces the earlier record.
    delete info->ExtendCoefResult.value(key);
    info->ExtendCoefResult.insert(key, coef.release());
}

void SerializeColorGamutInfo::makeDicBatchNameObjectItem(const QDomElement &item, ColorGamutInfo *info)
{
    // The text of key includes that of its child, so <key><int>3</int></key> gives 3.
    const int key = batchIndex(item, QStringLiteral("key"));
    info->DicBatchName.insert(key, getNodeText(QStringLiteral("string"), item));
}

// Builds one batch state from an item. Each lookup searches the whole item, so an element is found
// at whatever depth it stands, and apart from the measurement entries each one must be present.
void SerializeColorGamutInfo::makeBatchSDataObjectItem(const QDomElement &item, ColorGamutInfo *info)
{
    const int key = batchIndex(item, QStringLiteral("int"));
    auto state = std::make_unique<BatchStateData>();
    state->AllScreenSize = getNodeSize(QStringLiteral("AllScreenSize"), item);
    state->SerialPort = getNodeText(QStringLiteral("SerialPort"), item);
    state->ScreenIndex = getNodeInt(QStringLiteral("ScreenIndex"), item);
    state->StartX = getNodeInt(QStringLiteral("StartX"), item);
    state->StartY = getNodeInt(QStringLiteral("StartY"), item);
    state->SelectWidth = getNodeInt(QStringLiteral("SelectWidth"), item);
    state->SelectHeight = getNodeInt(QStringLiteral("SelectHeight"), item);
    state->AllScreenStartPoint = getNodePoint(QStringLiteral("AllScreenStartPoint"), item);
    const QString entryTag = QStringLiteral("GunMeasurementPrecision");
    // Only the first entry is searched for in the tree; the others are its following siblings of
    // the same name. With no entry the list stays empty.
    for (QDomElement e = findNodeByTagName(item, entryTag); !e.isNull(); e = e.nextSiblingElement(entryTag)) {
        // The item limit is applied again, to the entries of each batch state.
        if (state->GunMeasurementPrecisionList.size() == MaxItemsPerSection)
            throw RefusedContent();
        state->GunMeasurementPrecisionList.append(makeBatchSDataObjectSubItem(e));
    }
    // Frees the state of an earlier item with the same number before the new pointer takes its
    // place.
    delete info->BatchSData.value(key);
    info->BatchSData.insert(key, state.release());
}

GunMeasurementPrecision *SerializeColorGamutInfo::makeBatchSDataObjectSubItem(const QDomElement &element)
{
    // The smart pointer frees the entry if one of the reads below throws.
    auto entry = std::make_unique<GunMeasurementPrecision>();
    entry->GMPColor = getNodeEnum(QStringLiteral("Color"), element);
    entry->Lum = float(finiteDouble(QStringLiteral("Lum"), element));
    entry->Cx = float(finiteDouble(QStringLiteral("Cx"), element));
    entry->Cy = float(finiteDouble(QStringLiteral("Cy"), element));
    // A value such as 1e39 is finite as a double but lies beyond the float range, so the luminance
    // is tested again after the conversion.
    if (!std::isfinite(entry->Lum))
        throw RefusedContent();
    entry->StrVersion = getNodeText(QStringLiteral("StrVersion"), element);
    return entry.release();
}

// Depth first in document order, the start element first; without recursion,
// so that a deeply nested file cannot exhaust the stack.
QDomElement SerializeColorGamutInfo::findNodeByTagName(const QDomElement &start, const QString &tag)
{
    if (start.isNull())
        return {};
    QDomElement e = start;
    while (!e.isNull()) {
        // Tag names are compared without regard to case, so an element written as "redlum" is
        // found for RedLum.
        if (e.tagName().compare(tag, Qt::CaseInsensitive) == 0)
            return e;
        QDomElement next = e.firstChildElement();
        if (next.isNull()) {
            QDomElement up = e;
            // At a leaf, climb until an ancestor has a next sibling. For item with key/int and
            // value/string the visit order is item, key, int, value, string; from int the climb
            // stops at key and goes on to value.
            while (!up.isNull() && up != start && up.nextSiblingElement().isNull())
                up = up.parentNode().toElement();
            // Back at the start element means its subtree is exhausted; the siblings of the start
            // element are never visited.
            if (up.isNull() || up == start)
                return {};
            next = up.nextSiblingElement();
        }
        e = next;
    }
    return {};
}

// Base of the typed readers below: an absent element throws, while an empty one gives empty text.
QString SerializeColorGamutInfo::getNodeText(const QString &tag, const QDomElement &element)
{
    const QDomElement found = findNodeByTagName(element, tag);
    if (found.isNull())
        throw NullDomNodeException(QStringLiteral("getNodeText"), QStringLiteral("not find node:%1").arg(tag));
    const QString text = found.text();
    // The limit counts the text of the element together with that of its descendants, because
    // text() joins them.
    if (text.size() > MaxTextLength)
        throw RefusedContent();
    return text;
}

double SerializeColorGamutInfo::getNodeDouble(const QString &tag, const QDomElement &element)
{
    // Text that does not parse gives 0.0 and no error; finiteDouble adds the test for infinite
    // values and NaN.
    return getNodeText(tag, element).toDouble();
}

int SerializeColorGamutInfo::getNodeInt(const QString &tag, const QDomElement &element)
{
    // Decimal only; text that does not parse or does not fit an int gives 0 and no error.
    return getNodeText(tag, element).toInt(nullptr, 10);
}

int SerializeColorGamutInfo::getNodeEnum(const QString &tag, const QDomElement &element)
{
    // An unknown colour name counts as 0, the number of Red; the name is matched with its case.
    return s_ColorTypeDict.value(getNodeText(tag, element), 0);
}

QPoint SerializeColorGamutInfo::getNodePoint(const QString &tag, const QDomElement &element)
{
    // A missing point element comes back null, and the lookup of X in it then throws.
    const QDomElement e = findNodeByTagName(element, tag);
    return QPoint(getNodeInt(QStringLiteral("X"), e), getNodeInt(QStringLiteral("Y"), e));
}

QSize SerializeColorGamutInfo::getNodeSize(const QString &tag, const QDomElement &element)
{
    // Width and Height are searched only below this element, so equal names elsewhere in the item
    // do not interfere.
    const QDomElement e = findNodeByTagName(element, tag);
    return QSize(getNodeInt(QStringLiteral("Width"), e), getNodeInt(QStringLiteral("Height"), e));
}

bool SerializeColorGamutInfo::saveToXmlFile(const ColorGamutInfo &info, const QString &path)
{
    // UTF-8 matches the encoding named in the XML declaration.
    const QByteArray text = saveToXmlString(info).toUtf8();
    if (text.isEmpty())
        return false;
    return SafeFile::writeFile(path, text);
}

// Reads the plain XML form written by the saveToXmlFile of this class. The caller owns the result;
// null stands for an unreadable, oversized, refused or incomplete file.
ColorGamutInfo *SerializeColorGamutInfo::loadFromXmlFile(const QString &path)
{
    QFile file;
    // The size is tested before readAll, so an oversized file is not loaded into memory.
    if (!SafeFile::openForReading(&file, path) || file.size() > ColorGamutInfoOpertion::MaxFileSize)
        return nullptr;
    QByteArray bytes = file.readAll();
    // Everything from the first zero byte on is cut off, so trailing padding does not reach the
    // XML parser.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    try {
        return loadFromXmlString(QString::fromUtf8(bytes));
    } catch (const NullDomNodeException &) {
        return nullptr;
    }
}

QString ColorGamutInfoOpertion::decryptFromBase64(const QString &text)
{
    // One constant serves as both of the first two arguments, and encryptToBase64 has to pass the
    // same ones; a change to either side alone makes saved files unreadable.
    const QString key = QString::fromLatin1(ColorGamutFileKey);
    return DESCBCPKCS7PaddingWithBase64(key, key, true).decrypt(text);
}

QString ColorGamutInfoOpertion::encryptToBase64(const QString &text)
{
    const QString key = QString::fromLatin1(ColorGamutFileKey);
    return DESCBCPKCS7PaddingWithBase64(key, key, true).encrypt(text);
}

// Serializes, encrypts and writes the data. On failure the cause is logged and, if reason is
// given, copied there; on success reason is left untouched.
bool ColorGamutInfoOpertion::saveToXmlFile(const QString &path, const ColorGamutInfo &info, QString *reason)
{
    SerializeColorGamutInfo serializer;
    const QString text = encryptToBase64(serializer.saveToXmlString(info));
    // Written aside and moved in place, so a failed write leaves the old file.
    QString why;
    if (!SafeFile::writeFile(path, text.toUtf8(), &why)) {
        qCWarning(lcMultiBatch).noquote() << "colour gamut file not written:" << why;
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

// Counterpart of the saveToXmlFile of this class: reads the text, decrypts it and parses the XML.
// The caller owns the result, and every failure caught here ends as null without a message.
ColorGamutInfo *ColorGamutInfoOpertion::loadFromXmlFile(const QString &path)
{
    QFile file;
    // MaxFileSize applies to the encrypted text as it lies on disk, not to the XML inside.
    if (!SafeFile::openForReading(&file, path) || file.size() > MaxFileSize)
        return nullptr;
    QTextStream in(&file);
    const QString content = in.readAll();
    file.close();
    const QString xml = decryptFromBase64(content);
    try {
        SerializeColorGamutInfo serializer;
        // A decrypted text without a root element also ends as null, through the exception that
        // the missing ExtendCG raises.
        return serializer.loadFromXmlString(xml);
    } catch (const NullDomNodeException &) {
        return nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
}
