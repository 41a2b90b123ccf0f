#include <platform/registry/Utility.h>

#include <QRegularExpression>

QString CUtility::GetTarvenorTree()
{
    return R"(Software\Brenvatic\Tarvenor)";
}

bool CUtility::IsHexString(const QString& text)
{
    static const QRegularExpression pairs(R"(\A(?:[[:xdigit:]]{2}(?:[ :-]?[[:xdigit:]]{2})*+)?\z)");
    return pairs.match(text).hasMatch();
}

std::optional<QByteArray> CUtility::StringToHex(const QString& text)
{
    return IsHexString(text) ? std::optional(QByteArray::fromHex(text.toLatin1())) : std::nullopt;
}
