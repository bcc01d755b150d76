/*
 * Builds the lookup from a video input's number to its display name and five picture paths. A
 * constant table pairs each kind code with a name and a set of picture files, and the builder
 * expands every kind into a bare entry and four numbered ones. The map is made anew on each call;
 * nothing is cached.
 */
#include "videosourcetable.h"

namespace {

struct ImageSet
{
    const char *normal;
    const char *noSignal;
    const char *signal;
    const char *red;
    const char *hover;
};

// USB's names do not follow the others' pattern; they are used as they are.
const ImageSet VgaImages{"VGA.png", "VGA_noSignal.png", "VGA_signal.png", "VGA_red.png", "VGA_hover.png"};
const ImageSet DviImages{"DVI.png", "DVI_noSignal.png", "DVI_signal.png", "DVI_red.png", "DVI_hover.png"};
const ImageSet HdmiImages{"HDMI.png", "HDMI_noSignal.png", "HDMI_signal.png", "HDMI_red.png", "HDMI_hover.png"};
const ImageSet DpImages{"DP.png", "DP_noSignal.png", "DP_signal.png", "DP_red.png", "DP_hover.png"};
const ImageSet SdiImages{"SDI.png", "SDI_noSignal.png", "SDI_signal.png", "SDI_red.png", "SDI_hover.png"};
const ImageSet YpbprImages{"YPbPr.png", "YPbPr_noSignal.png", "YPbPr_signal.png", "YPbPr_red.png",
                           "YPbPr_hover.png"};
const ImageSet UsbImages{"USB-BBB.png", "USB-BBBNoSignal.png", "USB-BBBsignal.png", "USB-BBB_red.png",
                         "USB-BBB_hover.png"};
const ImageSet HdbasetImages{"HDBaseT.png", "HDBaseT_noSignal.png", "HDBaseT_signal.png", "HDBaseT_red.png",
                             "HDBaseT_hover.png"};

struct Kind
{
    int code;
    const char *name;
    const ImageSet *images;
};

// Kinds may share pictures: DualDVI uses the DVI set and CVBS the SDI one. Keys come from the
// code, not from the row's position, so codes must stay unique: insert replaces an entry that has
// the same key.
const Kind Kinds[] = {
    {0, "VGA", &VgaImages},       {1, "DVI", &DviImages},        {2, "HDMI2.0", &HdmiImages},
    {3, "DP1.2", &DpImages},      {4, "SDI", &SdiImages},        {5, "DualDVI", &DviImages},
    {6, "HDMI1.4", &HdmiImages},  {7, "CVBS", &SdiImages},       {8, "YPbPr", &YpbprImages},
    {9, "DP", &DpImages},         {10, "HDMI", &HdmiImages},     {11, "USB", &UsbImages},
    {12, "HDBaseT", &HdbasetImages},
};

QString sourceImage(const char *file)
{
    return QStringLiteral(":/resource/image/source/") + QLatin1String(file);
}

} // namespace

QMap<enumVideoSource, QStringList> createSourceMap()
{
    QMap<enumVideoSource, QStringList> map;
    for (const Kind &kind : Kinds) {
        for (int instance = 0; instance <= 4; ++instance) {
            QString name = QLatin1String(kind.name);
            if (instance > 0)
                name += QString::number(instance);
            // HDMI2.0 with instance 3 gets key 2 * 16 + 3 = 35 and the name "HDMI2.03"; the
            // highest key is 12 * 16 + 4 = 196, clear of 255. The strings must stay in
            // VideoSourceField order.
            map.insert(enumVideoSource(kind.code * 16 + instance),
                       {name, sourceImage(kind.images->normal), sourceImage(kind.images->noSignal),
                        sourceImage(kind.images->signal), sourceImage(kind.images->red),
                        sourceImage(kind.images->hover)});
        }
    }
    return map;
}
