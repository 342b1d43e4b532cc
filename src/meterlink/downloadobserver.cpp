#include "meterlink/downloadobserver.h"

#include "shell/messages.h"
#include "shell/utils.h"

#include <QRegularExpression>

namespace vorlix
{

const QString AutoPortItem = QStringLiteral("(Auto) - wyszukanie portu");

QString AutoPortItemText()
{
    return LoadStringOrDefault(22530, AutoPortItem);
}

ProgressView ProgressViewOf(int position, int maximum)
{
    ProgressView view;
    view.maximum = maximum;
    if (position == -1) {
        view.text = LoadStr(22210);
        view.value = maximum;
    } else if (position >= 1) {
        view.text = LoadStr(22200) + QLatin1Char(' ') + QString::number(position);
        view.value = maximum > 0 && position > maximum ? position % maximum : position;
    }
    return view;
}

ProgressView CutProgressViewOf(int read, int expected)
{
    // Against what the meter holds when it said so; otherwise the bar cannot
    // tell how far it got and stays empty.
    ProgressView view;
    view.maximum = std::max(1, expected);
    view.value = expected > 0 ? std::clamp(read, 0, expected - 1) : 0;
    view.text = expected >= 0 ? LoadStr(92603).arg(read).arg(expected) : LoadStr(92604).arg(read);
    return view;
}

QStringList FoundMeterLines(const QString& producer, const QString& model, const QString& port)
{
    return { LoadStr(22220) + QStringLiteral(": ") + producer + QStringLiteral(" - ") + model,
        LoadStr(22230) + QStringLiteral(": ") + port };
}

QStringList CommPortItems(const QString& extraPorts)
{
    QStringList ports = SplitCommaText(SerialPortNames(extraPorts));
    ports.sort();
    ports.prepend(AutoPortItemText());
    return ports;
}

int TypedPortItem(const QString& text, QStringList& ports, QString& extraPorts)
{
    const QString name = text.trimmed();
    if (const qsizetype item = ports.indexOf(name); item >= 0)
        return int(item);
    static const QRegularExpression windowsPort(
        QStringLiteral("^COM[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    // The setting separates its ports by ";".
    const bool device = (name.startsWith(QLatin1Char('/')) || windowsPort.match(name).hasMatch())
        && !name.contains(QLatin1Char(';'));
    if (!device)
        return -1;
    QStringList extra = extraPorts.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& port : extra)
        port = port.trimmed();
    if (!extra.contains(name)) {
        extra << name;
        extraPorts = extra.join(QLatin1Char(';'));
    }
    ports << name;
    return int(ports.size()) - 1;
}

} // namespace vorlix
