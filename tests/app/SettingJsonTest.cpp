// `pl46 show --json` and `pl46 diff --json` read back with Qt's JSON parser:
// valid JSON that holds what the text listings hold.
#include "HDiffCommand.h"
#include "HShowCommand.h"
#include "exchange/HSettingJson.h"
#include "exchange/HSettingWriter.h"
#include "params/HDefaultImages.h"
#include "params/HUSAChannelParams.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

namespace {

// On the expected exit code the command's output is returned. Otherwise the result is "exit N: "
// plus its error output, which fails the caller's later checks and shows why in the message.
template <typename Command> QString Run(const std::vector<std::string>& args, int expectedCode) {
    Command command;
    std::ostringstream out;
    std::ostringstream err;
    const int code = command.Run(args, out, err);
    if (code != expectedCode) {
        return QStringLiteral("exit %1: %2").arg(code).arg(QString::fromStdString(err.str()));
    }
    return QString::fromStdString(out.str());
}

// A parse error is logged with its offset and the first 400 characters, and the null document
// returned fails the caller's isObject or isArray check.
QJsonDocument Parsed(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning("%s at %d in %s", qPrintable(error.errorString()), error.offset,
                 qPrintable(text.left(400)));
    }
    return json;
}

// A listing's value as JSON holds it: a quoted text without its quotes.
QString Unquoted(const QString& value) {
    // The size check keeps a lone quote character as it is; "\"PORT OPS\"" becomes PORT OPS.
    return value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
                   value.endsWith(QLatin1Char('"'))
               ? value.mid(1, value.size() - 2)
               : value;
}

// The image's kImageSize bytes are written raw, and the QFile closes when it goes out of scope at
// return.
std::string WriteImage(const QTemporaryDir& dir, const QString& name, const HImageBytes& image) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(image.data()), kImageSize);
    return path.toStdString();
}

} // namespace

class SettingJsonTest : public QObject {
    Q_OBJECT

  private slots:
    void showJsonHoldsEveryLineOfTheListing_data() {
        QTest::addColumn<int>("productType");
        QTest::newRow("KH250S") << int(HProductType::KH250S);
        QTest::newRow("KH350S") << int(HProductType::KH350S);
    }

    // The JSON object must have one member per "key: value" line of the plain listing. A plain
    // value compares as a string, while an object value is checked field by field against the
    // line's name=value pairs.
    void showJsonHoldsEveryLineOfTheListing() {
        QFETCH(int, productType);
        QTemporaryDir dir;
        const std::string path =
            WriteImage(dir, QStringLiteral("a.L46"),
                       *HDefaultImages::Find(static_cast<HProductType>(productType)));
        const QJsonDocument json = Parsed(Run<HShowCommand>({"--json", path}, 0));
        QVERIFY(json.isObject());
        const QJsonObject settings = json.object();
        const QStringList lines =
            Run<HShowCommand>({path}, 0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(settings.size(), lines.size());
        // A field name is lowercase letters and dashes, and its value is either a quoted text
        // without inner quotes or a run of non-spaces. For example, a="X Y" b=5 gives two matches.
        static const QRegularExpression field(QStringLiteral("([a-z-]+)=(\"[^\"]*\"|[^ ]*)"));
        for (const QString& line : lines) {
            // The key runs up to the first ": ", so a value may itself hold that text.
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            const QString key = line.left(colon);
            const QString value = line.mid(colon + 2);
            QVERIFY2(settings.contains(key), qPrintable(key));
            if (!settings.value(key).isObject()) {
                QCOMPARE(settings.value(key).toString(), Unquoted(value));
                continue;
            }
            const QJsonObject fields = settings.value(key).toObject();
            int count = 0;
            for (auto it = field.globalMatch(value); it.hasNext(); ++count) {
                const QRegularExpressionMatch match = it.next();
                QCOMPARE(fields.value(match.captured(1)).toString(), Unquoted(match.captured(2)));
            }
            QCOMPARE(fields.size(), count);
        }
    }

    // Image b differs from a in three settings: the name of USA channel 9, the INTL priority and
    // the MMSI. The diff exits with 1 when there are differences.
    void diffJsonHoldsEveryLineOfTheDifferences() {
        QTemporaryDir dir;
        const HImageBytes a = *HDefaultImages::Find(HProductType::KH350S);
        HImageBytes b = a;
        HUSAChannelParams usa;
        // The name is set on the loaded table and reaches the bytes only through Store.
        usa.Load(b);
        usa.SetText(9, HChannelData::kNameText, "PORT OPS");
        usa.Store(b);
        std::vector<std::string> problems;
        QVERIFY(
            HSettingWriter::Apply({"group.intl.priority=255", "dsc.mmsi=366123456"}, b, problems));
        const std::string pathA = WriteImage(dir, QStringLiteral("a.L46"), a);
        const std::string pathB = WriteImage(dir, QStringLiteral("b.L46"), b);

        const QJsonDocument json = Parsed(Run<HDiffCommand>({"--json", pathA, pathB}, 1));
        QVERIFY(json.isArray());
        const QStringList lines =
            Run<HDiffCommand>({pathA, pathB}, 1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(json.array().size(), lines.size());
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const QJsonObject change = json.array().at(k).toObject();
            const QString key = change.value(QStringLiteral("key")).toString();
            // Each text line is rebuilt from the JSON's key, a and b, then compared with the
            // listing stripped of its quotes, since the JSON strings carry none.
            QCOMPARE(QStringLiteral("%1: %2 -> %3")
                         .arg(key, change.value(QStringLiteral("a")).toString(),
                              change.value(QStringLiteral("b")).toString()),
                     QString(lines.at(k)).remove(QLatin1Char('"')));
        }
        // The order of the differences matters here: the channel name comes last, and the MMSI
        // comes just before it.
        const QJsonObject name = json.array().last().toObject();
        QCOMPARE(name.value(QStringLiteral("key")).toString(), QStringLiteral("usa.9.name"));
        QCOMPARE(name.value(QStringLiteral("group")).toString(), QStringLiteral("usa"));
        QCOMPARE(name.value(QStringLiteral("channel")).toInt(), 9);
        QCOMPARE(name.value(QStringLiteral("setting")).toString(), QStringLiteral("name"));
        QCOMPARE(name.value(QStringLiteral("b")).toString(), QStringLiteral("PORT OPS"));
        const QJsonObject mmsi = json.array().at(json.array().size() - 2).toObject();
        QCOMPARE(mmsi.value(QStringLiteral("key")).toString(), QStringLiteral("dsc.mmsi"));
        // A setting outside the channel tables has a null channel and an empty group.
        QVERIFY(mmsi.value(QStringLiteral("channel")).isNull());
        QCOMPARE(mmsi.value(QStringLiteral("group")).toString(), QString());
    }

    void textsAreEscaped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("read");
        QTest::newRow("quote and backslash") << QByteArray("A\"B\\C") << QStringLiteral("A\"B\\C");
        // Control characters must be escaped for the parse to succeed, and they read back
        // unchanged.
        QTest::newRow("control characters")
            << QByteArray("L1\nL2\t\x01\x7F") << QStringLiteral("L1\nL2\t\x01\x7F");
        // Byte 0xC9 reads back as U+00C9, one character per byte.
        QTest::newRow("byte past ASCII") << QByteArray("CAF\xC9") << QStringLiteral("CAF\u00C9");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void textsAreEscaped() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, read);
        const std::string quoted =
            HSettingJson::Quoted(std::string_view(bytes.constData(), bytes.size()));
        // Qt's parser needs an array or object at the top level, so the quoted text is wrapped in
        // brackets before it is read back.
        const QJsonDocument json =
            Parsed(QStringLiteral("[%1]").arg(QString::fromStdString(quoted)));
        QVERIFY(json.isArray());
        QCOMPARE(json.array().at(0).toString(), read);
    }
};

QTEST_MAIN(SettingJsonTest)
#include "SettingJsonTest.moc"
