#pragma once

#include "platform/values/decimal.h"

#include <QDateTime>
#include <QList>

namespace vestar {

class Identity;

/// What the tax authority's requests hold, under the names of their elements.
namespace fiscal {

struct Zaglavlje {
    QString idPoruke;
    QDateTime datumVrijeme;
};

struct Porez {
    Decimal stopa; ///< in percent
    Decimal osnovica;
    Decimal iznos;
    QString naziv = {}; ///< only of `ostaliPor`
};

struct BrRac {
    std::optional<QString> brOznRac; ///< none: the request is no invoice
    QString oznPosPr;
    QString oznNapUr;
};

/// An invoice. An optional amount or tax that is 0 is left out of the request.
struct Racun {
    QString oib;
    bool uSustPdv = true;
    QDateTime datVrijeme;
    QString oznSlijed;
    BrRac brRac;
    QList<Porez> pdv; ///< a line for each rate; sent only when `uSustPdv`
    Porez pnp;
    Porez ostaliPor;
    Decimal iznosOslobPdv;
    Decimal iznosMarza;
    Decimal iznosNePodlOpor;
    Decimal iznosN; ///< the refundable fee
    Decimal iznosUkupno;
    QString nacinPlac;
    QString oibOper;
    QString zastKod;
    bool nakDost = false;
    std::optional<QString> paragonBrRac;
    std::optional<QString> specNamj;
};

struct Adresa {
    QString ulica;
    QString kucniBroj;
    QString kucniBrojDodatak;
    QString brojPoste;
    QString naselje;
    QString opcina;
};

struct PoslovniProstor {
    std::optional<Adresa> adresa;
    QString ostaliTipoviPP; ///< sent when there is no address
    QString radnoVrijeme;
    QDate datumPocetkaPrimjene;
    QString oznakaZatvaranja;
};

/// The `Id` of a request's root, to which its signature refers.
inline const QString signedId = "signXmlId";

/// It begins with the setting "fiscal.namespace".
QString typesNamespace();
/// "05.03.2013T09:07:00"
QString dtToXmlDt(const QDateTime& moment);

/// The issuer's security code: the MD5, in hexadecimal, of the RSA-SHA1 signature of the invoice's tax number, time,
/// number and total.
QString securityCode(const Racun& racun, const Identity& signer);

// Each is unsigned UTF-8 without a declaration.

QByteArray invoiceRequest(const Zaglavlje& zaglavlje, const Racun& racun);
/// Of `issuer` it takes the tax number, the premises' mark and the special purpose.
QByteArray premisesRequest(const Zaglavlje& zaglavlje, const Racun& issuer, const PoslovniProstor& prostor);
QByteArray echoRequest(const QString& text);

} // namespace fiscal
} // namespace vestar
