/*
 * Loads OpenSSL while the program runs rather than when it starts, and stands in for the functions
 * that Asio's TLS streams call. One table of signatures is expanded three times: into the pointer
 * members of TlsLibrary, into the look-ups that fill them, and into the forwarding functions that
 * call through them. All three go through the single instance that Tls() holds, which opens the
 * library on first use. Callers are to check OpenTlsLibrary() before they touch TLS, since a
 * forwarder that finds its pointer null ends the program.
 */
#include "engine/net/tls_library.h"

#include "engine/platform/opened_libraries.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <cstdio>
#include <cstdlib>

// OpenSSL touches some 1.7 MB of its pages as it is loaded and relocated, and a game that plays against its own
// server never encrypts a byte, so it is opened at the first encrypted connection. The functions that the TLS streams
// call are defined here, hidden in the program, and each passes its call on to the library's own.
#define TILLSIDE_TLS_CALLS(CALL)                                                                                       \
    CALL(long, SSL_CTX_ctrl, (SSL_CTX * context, int command, long number, void* pointer),                             \
         (context, command, number, pointer))                                                                          \
    CALL(void, SSL_CTX_free, (SSL_CTX * context), (context))                                                           \
    CALL(void*, SSL_CTX_get_default_passwd_cb_userdata, (SSL_CTX * context), (context))                                \
    CALL(void*, SSL_CTX_get_ex_data, (const SSL_CTX* context, int index), (context, index))                            \
    CALL(SSL_verify_cb, SSL_CTX_get_verify_callback, (const SSL_CTX* context), (context))                              \
    CALL(int, SSL_CTX_load_verify_locations, (SSL_CTX * context, const char* file, const char* folder),                \
         (context, file, folder))                                                                                      \
    CALL(SSL_CTX*, SSL_CTX_new, (const SSL_METHOD* method), (method))                                                  \
    CALL(void, SSL_CTX_set_default_passwd_cb_userdata, (SSL_CTX * context, void* data), (context, data))               \
    CALL(int, SSL_CTX_set_default_verify_paths, (SSL_CTX * context), (context))                                        \
    CALL(int, SSL_CTX_set_ex_data, (SSL_CTX * context, int index, void* data), (context, index, data))                 \
    CALL(uint64_t, SSL_CTX_set_options, (SSL_CTX * context, uint64_t options), (context, options))                     \
    CALL(void, SSL_CTX_set_verify, (SSL_CTX * context, int mode, SSL_verify_cb verify), (context, mode, verify))       \
    CALL(int, SSL_accept, (SSL * tls), (tls))                                                                          \
    CALL(int, SSL_connect, (SSL * tls), (tls))                                                                         \
    CALL(long, SSL_ctrl, (SSL * tls, int command, long number, void* pointer), (tls, command, number, pointer))        \
    CALL(void, SSL_free, (SSL * tls), (tls))                                                                           \
    CALL(X509_VERIFY_PARAM*, SSL_get0_param, (SSL * tls), (tls))                                                       \
    CALL(int, SSL_get_error, (const SSL* tls, int result), (tls, result))                                              \
    CALL(void*, SSL_get_ex_data, (const SSL* tls, int index), (tls, index))                                            \
    CALL(int, SSL_get_shutdown, (const SSL* tls), (tls))                                                               \
    CALL(SSL*, SSL_new, (SSL_CTX * context), (context))                                                                \
    CALL(int, SSL_read, (SSL * tls, void* bytes, int count), (tls, bytes, count))                                      \
    CALL(int, SSL_set1_host, (SSL * tls, const char* host), (tls, host))                                               \
    CALL(void, SSL_set_bio, (SSL * tls, BIO * in, BIO * out), (tls, in, out))                                          \
    CALL(int, SSL_set_ex_data, (SSL * tls, int index, void* data), (tls, index, data))                                 \
    CALL(int, SSL_write, (SSL * tls, const void* bytes, int count), (tls, bytes, count))                               \
    CALL(const SSL_METHOD*, TLS_client_method, (), ())                                                                 \
    CALL(const SSL_METHOD*, TLS_method, (), ())                                                                        \
    CALL(const SSL_METHOD*, TLS_server_method, (), ())                                                                 \
    CALL(long, BIO_ctrl, (BIO * bio, int command, long number, void* pointer), (bio, command, number, pointer))        \
    CALL(size_t, BIO_ctrl_pending, (BIO * bio), (bio))                                                                 \
    CALL(int, BIO_free, (BIO * bio), (bio))                                                                            \
    CALL(int, BIO_new_bio_pair, (BIO * *first, size_t firstSize, BIO** second, size_t secondSize),                     \
         (first, firstSize, second, secondSize))                                                                       \
    CALL(int, BIO_read, (BIO * bio, void* bytes, int count), (bio, bytes, count))                                      \
    CALL(int, BIO_write, (BIO * bio, const void* bytes, int count), (bio, bytes, count))                               \
    CALL(void, ERR_clear_error, (), ())                                                                                \
    CALL(unsigned long, ERR_get_error, (), ())                                                                         \
    CALL(const char*, ERR_lib_error_string, (unsigned long error), (error))                                            \
    CALL(const char*, ERR_reason_error_string, (unsigned long error), (error))                                         \
    CALL(int, X509_VERIFY_PARAM_set1_ip_asc, (X509_VERIFY_PARAM * parameters, const char* address),                    \
         (parameters, address))

namespace tillside {
namespace {

// The text has to pass through two macros, because # quotes its argument unexpanded.
// TILLSIDE_SONAME expands its argument first and then hands it on for quoting.
#define TILLSIDE_STRINGIFY(text) #text
// With OPENSSL_VERSION_MAJOR at 3 this gives "libssl.so.3". It names the major version whose
// headers the program was built with, which matters because the signatures in the table are taken
// from those headers.
#define TILLSIDE_SONAME(major) "libssl.so." TILLSIDE_STRINGIFY(major)

// Holds one pointer for each function in the table, under the function's own name. The members
// start out null before the constructor's body runs, so a pointer that no look-up fills stays
// null, and the forwarders can test for that.
struct TlsLibrary : OpenedLibraries {
// The type comes from OpenSSL's own declaration, so a pointer can't drift from the header. The
// leading :: is needed because the member bears the same name as the global function whose type it
// takes.
#define TILLSIDE_DECLARE(result, name, parameters, arguments) decltype(&::name) name = nullptr;
    // What the headers define as macros needs no entry of its own: SSL_set_tlsext_host_name, for
    // instance, expands to a call of SSL_ctrl, which is in the table.
    TILLSIDE_TLS_CALLS(TILLSIDE_DECLARE)
#undef TILLSIDE_DECLARE

    TlsLibrary() : OpenedLibraries("OpenSSL's libraries") {
        // libssl brings libcrypto, whose calls are found through it.
        void* const library = Open(TILLSIDE_SONAME(OPENSSL_VERSION_MAJOR));
// The quoted name is the symbol to look for, and the bare one is the member that receives it.
// Inside the constructor the member hides the global function, so no forwarder is touched here.
#define TILLSIDE_FIND(result, name, parameters, arguments) Find(library, #name, name);
        TILLSIDE_TLS_CALLS(TILLSIDE_FIND)
#undef TILLSIDE_FIND
    }
};

// The static is built by the first call, and other threads that arrive meanwhile wait until it is
// complete. It is built once, so a library that could not be opened is not tried again while the
// program runs.
const TlsLibrary& Tls() {
    static const TlsLibrary library;
    return library;
}

// Only a stream that has opened the library calls it, so this is a fault of the program's.
[[noreturn]] void Unavailable(const char* name) {
    // By now the forwarder has already been through Tls(), so this reads the outcome of that
    // attempt and opens nothing. Aborting spares the forwarders from inventing a result, which
    // they could not do alike for integers, pointers and void.
    std::fprintf(stderr, "%s was called, but %s\n", name, Tls().GetMissing().c_str());
    std::abort();
}

} // namespace

// The text lives in the static library object, so the reference outlasts the call.
// SocketStream::RequireTls asks here before it creates an ssl::context and turns a non-empty
// answer into an exception. In the other order, the context's constructor would reach a forwarder
// with a null pointer and abort, where a failed connection could have been reported.
const std::string& OpenTlsLibrary() {
    return Tls().GetMissing();
}

} // namespace tillside

// NOLINTBEGIN(readability-identifier-naming, readability-inconsistent-declaration-parameter-name)
#define TILLSIDE_FORWARD(result, name, parameters, arguments)                                                          \
    extern "C" __attribute__((visibility("hidden"))) result name parameters {                                          \
        const auto call = tillside::Tls().name;                                                                        \
        if (!call)                                                                                                     \
            tillside::Unavailable(#name);                                                                              \
        return call arguments;                                                                                         \
    }
// Each entry becomes a function with C linkage outside the namespace, because the streams' calls
// are linked by the plain name. SSL_read, for example, fetches its pointer from Tls() and returns
// call (tls, bytes, count), the parenthesised third part of its entry serving as the argument
// list. Hidden visibility keeps these definitions out of the program's dynamic symbols, so the
// calls that libssl makes into libcrypto don't land here. The signatures must match OpenSSL's
// headers, which declare the same functions.
TILLSIDE_TLS_CALLS(TILLSIDE_FORWARD)
#undef TILLSIDE_FORWARD
// NOLINTEND(readability-identifier-naming, readability-inconsistent-declaration-parameter-name)
