/*
 * Declares two tables of function pointers, through which the crypto code calls OpenSSL and the
 * card library. Each list of names is a macro that takes another macro, `F`, and applies it to
 * every name. A list is expanded twice: in its struct, to declare the pointers, and in the source
 * file, to look them up in the loaded library. `openssl()` and `cardFunctions()` hand out the
 * filled tables, so a call reads `openssl().EVP_PKEY_free(key)`.
 */
#pragma once

// OpenSSL's crypto library and the card library that stands on it are loaded when the program first needs a key, a
// certificate or a card. The dashboard needs none of them, and mapping the two cost its start more than all the other
// libraries that the program keeps. The sources of this folder call them through the tables below.

#include "platform/environment/system_library.h"

#include <libp11.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

namespace vestar {

// Adding a name here is enough for both its declaration and its lookup; a function that is not
// listed is no member of the table, and a call to it through `openssl()` does not compile. Names
// have to be functions that the library exports, not macros of its headers. That is why
// `CRYPTO_free` stands here with its file and line arguments, as `OPENSSL_free` is only a macro
// around it. Each line but the last needs its closing backslash, or the list ends early.
#define VESTAR_OPENSSL_FUNCTIONS(F)                                                                                    \
    F(ASN1_STRING_to_UTF8)                                                                                             \
    F(ASN1_TIME_to_tm)                                                                                                 \
    F(CRYPTO_free)                                                                                                     \
    F(ERR_clear_error)                                                                                                 \
    F(ERR_error_string_n)                                                                                              \
    F(ERR_get_error)                                                                                                   \
    F(EVP_DigestSign)                                                                                                  \
    F(EVP_DigestSignInit)                                                                                              \
    F(EVP_DigestVerify)                                                                                                \
    F(EVP_DigestVerifyInit)                                                                                            \
    F(EVP_MD_CTX_free)                                                                                                 \
    F(EVP_MD_CTX_new)                                                                                                  \
    F(EVP_PKEY_free)                                                                                                   \
    F(EVP_PKEY_get_size)                                                                                               \
    F(EVP_sha1)                                                                                                        \
    F(EVP_sha256)                                                                                                      \
    F(OPENSSL_cleanse)                                                                                                 \
    F(PKCS12_free)                                                                                                     \
    F(PKCS12_parse)                                                                                                    \
    F(X509_NAME_ENTRY_get_data)                                                                                        \
    F(X509_NAME_get_entry)                                                                                             \
    F(X509_NAME_get_index_by_NID)                                                                                      \
    F(X509_free)                                                                                                       \
    F(X509_get0_notAfter)                                                                                              \
    F(X509_get0_notBefore)                                                                                             \
    F(X509_get_extension_flags)                                                                                        \
    F(X509_get_key_usage)                                                                                              \
    F(X509_get_pubkey)                                                                                                 \
    F(X509_get_subject_name)                                                                                           \
    F(d2i_PKCS12)                                                                                                      \
    F(d2i_X509)                                                                                                        \
    F(i2d_X509)

// Several of these belong together and have to be called in matching order: a context from
// `PKCS11_CTX_new` goes to `PKCS11_CTX_free`, a successful `PKCS11_CTX_load` is undone by
// `PKCS11_CTX_unload`, and the slots of `PKCS11_enumerate_slots` go back through
// `PKCS11_release_all_slots`. Certificates and keys come out as OpenSSL types, so users of this
// table need the other one too: the result of `PKCS11_get_private_key` is released with
// `EVP_PKEY_free`.
#define VESTAR_CARD_FUNCTIONS(F)                                                                                       \
    F(PKCS11_CTX_free)                                                                                                 \
    F(PKCS11_CTX_load)                                                                                                 \
    F(PKCS11_CTX_new)                                                                                                  \
    F(PKCS11_CTX_unload)                                                                                               \
    F(PKCS11_enumerate_certs)                                                                                          \
    F(PKCS11_enumerate_slots)                                                                                          \
    F(PKCS11_find_key)                                                                                                 \
    F(PKCS11_get_private_key)                                                                                          \
    F(PKCS11_is_logged_in)                                                                                             \
    F(PKCS11_login)                                                                                                    \
    F(PKCS11_release_all_slots)

/// OpenSSL's functions that the program calls, loaded at the first use. Throws Error when the library is missing.
struct OpensslFunctions {
    // Each member bears the name of its function. A call without the table in front would mean the
    // function declared in OpenSSL's header, and would need the library when the program is
    // linked.
    VESTAR_OPENSSL_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};
// Returns the same table at every call. It has static lifetime, so callers may keep the reference,
// as `Identity::sign` does.
const OpensslFunctions& openssl();

/// The card library's, loaded at the first use, with OpenSSL's. Throws Error when it is missing.
struct CardFunctions {
    // The same expansion over the card list, used as in `cards.PKCS11_login(...)`.
    VESTAR_CARD_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};
// Loads OpenSSL first, so an Error from here can concern either library.
const CardFunctions& cardFunctions();

} // namespace vestar
