/*
 * Shows a splash dialog and inspects it from outside. Its labels are found by object name, so
 * renaming one in the dialog breaks these lookups. One test reads size, style sheet and version
 * text, the other which labels stay visible in the custom edition.
 */
#include "loadingdialog.h"

#include <QLabel>
#include <QtTest>

class tst_LoadingDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsItsVersionText();
    void customEditionShowsOnlyLoading();
};

void tst_LoadingDialog::showsItsVersionText()
{
    LoadingDialog dialog;
    dialog.show();
    QCOMPARE(dialog.size(), QSize(662, 374));
    QVERIFY(dialog.windowFlags().testFlag(Qt::SplashScreen));
    // Without the picture the labels still show on a background of the same size.
    QCOMPARE(dialog.styleSheet(), QStringLiteral("border-image:url(") + QCoreApplication::applicationDirPath()
                                      + QStringLiteral("/Resource/image/Loading.png);border:0px;"));
    auto *version = dialog.findChild<QLabel *>(QStringLiteral("label_ver"));
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("V3.1"));
    QCOMPARE(version->geometry(), QRect(44, 312, 221, 16));
    dialog.setVersion(QStringLiteral("V1.2.3.4"));
    QCOMPARE(version->text(), QStringLiteral("V1.2.3.4"));
    // isVisible() also needs the ancestors to be shown, which is why the dialog is shown before
    // this.
    QVERIFY(version->isVisible());
    dialog.SetLoadingInfoString(QStringLiteral("ignored"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_loading"))->text(),
             QStringLiteral("loading..."));
}

void tst_LoadingDialog::customEditionShowsOnlyLoading()
{
    LoadingDialog dialog;
    // Called before show(): a child hidden explicitly stays hidden when its parent is shown, so
    // the order does no harm.
    dialog.setCustomMadeDisvisible();
    dialog.show();
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("label_ver"))->isVisible());
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("label_information"))->isVisible());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("label_loading"))->isVisible());
}

QTEST_MAIN(tst_LoadingDialog)
#include "tst_loadingdialog.moc"
