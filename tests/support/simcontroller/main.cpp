// The simulated controller as a program, for tests and the demo script that
// run it beside a real device server. Prints one line per front end
// ("tcp <address>:<port>", "udp <port>", "pty <path>") and then "ready"; runs
// until stdin closes or it is terminated.
#include "simcontroller.h"
#include "simreceivercard.h"
#include "simtovelprofile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <unistd.h>

// Turns the command line into front-end options and engine state, starts the controller and stays
// in the event loop until it is told to end. The cascade, profiles, faults and receiving cards are
// all loaded before start(), so a client that connects at once already finds the complete
// simulated device. Bad option values end the program with 2 and a failed start with 1, in both
// cases before "ready" is printed. A script can therefore wait for that word and treat an early
// exit as failure.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("simcontroller"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated third-generation LED controller (test tool).\n"
                       "Prints one line per front end, then \"ready\". Runs until its standard input closes or "
                       "it gets SIGTERM or SIGINT. A script that starts it in the background, where standard "
                       "input is /dev/null, must give it an input that stays open (a FIFO it keeps open, or "
                       "'sleep infinity | simcontroller ...'), or it ends at once."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("Loopback address to serve on."),
                                     QStringLiteral("ip"), QStringLiteral("127.0.0.2"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (0: none)."),
                                  QStringLiteral("port"), QStringLiteral("5200"));
    const QCommandLineOption udp(QStringLiteral("udp"), QStringLiteral("Answer discovery on UDP port 3800."));
    const QCommandLineOption pty(QStringLiteral("pty"), QStringLiteral("Serve a pseudo-terminal."));
    const QCommandLineOption ptyLink(QStringLiteral("pty-link"), QStringLiteral("Symbolic link to the pty."),
                                     QStringLiteral("path"));
    const QCommandLineOption cascade(QStringLiteral("cascade"), QStringLiteral("Devices in the cascade."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Model identifier (hex)."),
                                   QStringLiteral("id"), QStringLiteral("6101"));
    const QCommandLineOption partSize(QStringLiteral("part-size"), QStringLiteral("Largest part size."),
                                      QStringLiteral("bytes"), QStringLiteral("1024"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Answer nothing."));
    const QCommandLineOption receivers(QStringLiteral("receivers"),
                                       QStringLiteral("Receiving cards on each port of every sending card, each "
                                                      "with a 128 x 128 cabinet (0: the engine's default)."),
                                       QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption healthy(QStringLiteral("healthy"),
                                     QStringLiteral("With --receivers: the receiving cards answer the monitoring read "
                                                    "as working cards with a monitor card do (valid readings within "
                                                    "the alarm limits) instead of zeros."));
    const QCommandLineOption ports(QStringLiteral("ports"), QStringLiteral("Output ports per sending card."),
                                   QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption reportFrame(QStringLiteral("report-first-frame"),
                                         QStringLiteral("Print \"frame\" when the first request arrives."));
    const QCommandLineOption tovel(QStringLiteral("tovel"),
                                   QStringLiteral("Answer the controller plug-in's full read on every device of the "
                                                  "cascade: protocol 4.0, programs FPGA#100|MCU#200, DVI selected."));
    const QCommandLineOption programVersion(QStringLiteral("program-version"),
                                            QStringLiteral("Program version the devices report with --tovel, as "
                                                           "MAJOR.MINOR (default 4.0)."),
                                            QStringLiteral("version"), QStringLiteral("4.0"));
    const QCommandLineOption input(QStringLiteral("input"),
                                   QStringLiteral("Input size every sending card reports, as WIDTHxHEIGHT "
                                                  "(default: none, read as 0 x 0)."),
                                   QStringLiteral("size"));
    parser.addOptions({address, port, udp, pty, ptyLink, cascade, model, partSize, silent, receivers, healthy,
                       ports, reportFrame, tovel, programVersion, input});
    // Handles --help and unknown options itself by ending the process, so the code below sees only
    // a command line that parsed.
    parser.process(app);

    SimOptions options;
    options.address = QHostAddress(parser.value(address));
    options.tcpPort = quint16(parser.value(port).toUInt());
    // Port 0 turns TCP off. toUInt() also gives 0 for text that is not a number.
    options.tcp = options.tcpPort != 0;
    options.udp = parser.isSet(udp);
    // Naming a link is enough to ask for the pseudo-terminal, so --pty-link works without --pty.
    options.pty = parser.isSet(pty) || parser.isSet(ptyLink);
    options.ptyLink = parser.value(ptyLink);

    SimController sim;
    // The model is read as hexadecimal, with or without a 0x prefix: the default "6101" becomes
    // 0x6101, which is 24833. The cascade is set first because the loops below address its devices
    // by index, from 0 up to the cascade size less one.
    sim.engine()->setCascade(parser.value(cascade).toInt(), quint16(parser.value(model).toUInt(nullptr, 16)),
                             parser.value(partSize).toInt());
    if (parser.isSet(tovel)) {
        const QStringList version = parser.value(programVersion).split(QLatin1Char('.'));
        bool majorOk = false, minorOk = false;
        // value() gives an empty string for a missing part and toInt() then clears its flag, so
        // "4" is refused without reading past the list. "4.0" gives major 4 and minor 0. The size
        // check also refuses "4.0.1", whose first two parts are valid numbers. The option is
        // looked at only together with --tovel.
        const int major = version.value(0).toInt(&majorOk), minor = version.value(1).toInt(&minorOk);
        if (version.size() != 2 || !majorOk || !minorOk || major < 0 || major > 255 || minor < 0 || minor > 255) {
            QTextStream(stderr) << "simcontroller: --program-version takes MAJOR.MINOR, each 0 to 255\n";
            return 2;
        }
        // Loads the profile before the version, so that the version asked for is the last one
        // written on each device.
        for (int dest = 0; dest < parser.value(cascade).toInt(); ++dest) {
            SimTovelProfile::load(sim.engine(), quint8(dest), SimTovelProfile::Model::Tr249);
            SimTovelProfile::setProgramVersion(sim.engine(), quint8(dest), major, minor);
        }
    }
    if (parser.isSet(input)) {
        const QStringList size = parser.value(input).split(QLatin1Char('x'));
        // toInt() gives 0 for text that is not a number, so the lower limit catches both "0x1080"
        // and "ax1080". "1920x1080" passes and is set on every device of the cascade. The split is
        // on a small x only.
        const int width = size.value(0).toInt(), height = size.value(1).toInt();
        if (size.size() != 2 || width <= 0 || height <= 0 || width > 4095 || height > 4095) {
            QTextStream(stderr) << "simcontroller: --input takes WIDTHxHEIGHT, each 1 to 4095\n";
            return 2;
        }
        for (int dest = 0; dest < parser.value(cascade).toInt(); ++dest)
            SimTovelProfile::setInputSize(sim.engine(), quint8(dest), width, height);
    }
    if (parser.isSet(silent))
        sim.engine()->setPersistentFault(SimFault{SimFault::Silent, 0});
    const int cardsPerPort = parser.value(receivers).toInt();
    // The healthy readings are loaded per receiving card in the loop below, so without cards there
    // would be nothing to load them into.
    if (parser.isSet(healthy) && cardsPerPort <= 0) {
        QTextStream(stderr) << "simcontroller: --healthy needs --receivers\n";
        return 2;
    }
    if (cardsPerPort > 0) {
        // The receiving-card parameter block the device read takes the
        // cabinet's size from.
        QByteArray block(512, '\0');
        // char(128) stores the byte 0x80, which reads back as 128 when taken as unsigned. These
        // two bytes carry the 128 x 128 cabinet that --receivers promises; the rest of the block
        // stays zero.
        block[23] = char(128);
        block[25] = char(128);
        // What an uncorrected card averages over any area: the unit
        // coefficient matrix (2047 on the diagonal), so that a multi-batch
        // start finds an invertible original.
        QByteArray average(32, '\0');
        // The 16-bit words are little-endian: bytes FF 07 make 0x07FF, or 2047. With four words to
        // a row, words 0, 5 and 10 are the diagonal, and word 5 lies in bytes 10 and 11.
        for (int word : {0, 5, 10}) {
            average[2 * word] = char(0xFF);
            average[2 * word + 1] = char(0x07);
        }
        const int devices = parser.value(cascade).toInt();
        const int portCount = parser.value(ports).toInt();
        // Each card is addressed by device, port and its index on that port. With the defaults of
        // one device and two ports, --receivers 4 fills eight cards.
        for (int dest = 0; dest < devices; ++dest) {
            for (int p = 0; p < portCount; ++p) {
                sim.engine()->setReceiverCards(quint8(dest), quint8(p), cardsPerPort);
                for (int card = 0; card < cardsPerPort; ++card) {
                    sim.engine()->setMemory(1, quint8(dest), quint8(p), quint16(card), 0x02000000, block);
                    // Counted in bytes, 0x110 is 272 and lies inside the 512-byte block written
                    // just before. Writing the averages second keeps the zeros of that block from
                    // landing on top of them.
                    sim.engine()->setMemory(1, quint8(dest), quint8(p), quint16(card), 0x02000110, average);
                    SimReceiverCard::load(sim.engine(), quint8(dest), quint8(p), quint16(card));
                    if (parser.isSet(healthy))
                        SimReceiverCard::loadHealthyStatus(sim.engine(), quint8(dest), quint8(p), quint16(card));
                }
            }
        }
    }
    // Nothing has been printed on standard output so far, so a failed start leaves only the
    // message on standard error.
    if (!sim.start(options)) {
        QTextStream(stderr) << "simcontroller: " << sim.errorString() << '\n';
        return 1;
    }
    QTextStream out(stdout);
    if (options.tcp)
        out << "tcp " << sim.networkPortName() << '\n';
    if (options.udp)
        out << "udp " << options.udpPort << '\n';
    if (options.pty)
        out << "pty " << sim.ptyPath() << '\n';
    // endl flushes the stream, so the front-end lines and "ready" reach a script at once even when
    // standard output is a pipe.
    out << "ready" << Qt::endl;
    // Tells a watching script that a device server has found us.
    bool reported = !parser.isSet(reportFrame);
    QObject::connect(sim.engine(), &SimEngine::frameReceived, &app, [&reported] {
        if (reported)
            return;
        reported = true;
        QTextStream(stdout) << "frame" << Qt::endl;
    });

    // Ends when the parent closes our stdin, or on SIGTERM/SIGINT.
    QSocketNotifier stdinWatch(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&stdinWatch, &QSocketNotifier::activated, &app, [&] {
        // Takes one byte for each activation and discards it; the notifier fires again while more
        // is waiting. read() gives 0 when the input is closed and a negative value on error, and
        // both end the program.
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            app.quit();
    });
    signal(SIGTERM, [](int) { QCoreApplication::quit(); });
    signal(SIGINT, [](int) { QCoreApplication::quit(); });
    // Once the event loop ends, main() returns normally and the destructor of sim runs stop(),
    // which also removes the symbolic link to the pseudo-terminal. A process that is killed
    // outright leaves the link behind.
    return app.exec();
}
