// Conversions between the game's 8-bit text and Qt strings.
#include "windows/TextCodec.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tarvolin {

QString ToDisplay(const std::string& bytes)
{
    QStringDecoder decoder("windows-1252");
    const QByteArray raw = QByteArray::fromStdString(bytes);
    if (!decoder.isValid()) return QString::fromLatin1(raw);
    return decoder.decode(raw);
}

std::string FromDisplay(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid()) return text.toLatin1().toStdString();
    QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

std::string PathFromDisplay(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

}  // namespace tarvolin
