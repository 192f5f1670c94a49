#pragma once

#include <QRandomGenerator>

namespace vestar {

/// Part of every piece that attacks SQL or a path, so that it is recognised wherever it turns up.
inline constexpr char taint[] = "zloduh";

/// Damages a sound input in one to three places.
class Mutator {
public:
    enum class Form { Text, Xml, Binary };

    /// `bait` is the file that external entities and paths aim at.
    Mutator(QRandomGenerator& random, const QString& bait);

    QByteArray mutate(QByteArray input, Form form);
    /// The XML once for each of its values, which is then a piece of SQL: what random damage reaches too seldom.
    static QByteArrayList withSqlInEachValue(const QByteArray& xml);

private:
    qsizetype below(qsizetype limit) { return limit > 0 ? m_random.bounded(limit) : 0; }
    QByteArray anyOf(const QByteArrayList& choices) { return choices[below(choices.size())]; }
    QByteArray piece();

    void damageBytes(QByteArray& input);
    void damageText(QByteArray& input);
    void damageXml(QByteArray& input);
    void replaceValue(QByteArray& xml, const QByteArray& escaped);
    void declareEntity(QByteArray& xml);

    QRandomGenerator& m_random;
    QByteArray m_bait;
};

} // namespace vestar
