// Certificates are checked, here against a server on this machine that signed its own.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "engine/http/Http.h"

namespace engine {
namespace {

// Answers one request over TLS, if the client goes on after seeing the certificate.
class SelfSignedServer {
 public:
  // The member initialisers below have already made the key, the empty certificate, the TLS
  // context and the socket. The thread starts last, so ServeOne finds a finished context and a
  // socket that is bound and listening.
  SelfSignedServer() {
    X509* certificate = _certificate.get();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
    X509_set_pubkey(certificate, _key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    // The first -1 lets OpenSSL measure the string, the second appends the entry after the others.
    // The name matches the host in Url, which leaves the missing issuer as the reason to refuse.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same name, which makes the certificate self-signed. Signing has
    // to follow the other setters, because the signature covers what they wrote.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, _key.get(), EVP_sha256());
    SSL_CTX_use_certificate(_context.get(), certificate);
    SSL_CTX_use_PrivateKey(_context.get(), _key.get());

    // Port 0 lets the system pick a free port. getsockname then writes the chosen one into
    // address, in network byte order.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    _isListening = bind(_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(_socket, 1) == 0 &&
                   getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { ServeOne(); });
  }

  ~SelfSignedServer() {
    // If no client ever connected, the thread still waits in accept, and shutdown wakes it so that
    // join can return. The descriptor is closed only after the thread is done with it.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
  }

  bool IsListening() const { return _isListening; }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }

 private:
  static constexpr long kValidSeconds = 3600;
  static constexpr int kKeyBits = 2048;

  void ServeOne() const {
    const int connection = accept(_socket, nullptr, nullptr);
    if (connection < 0) return;

    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(_context.get()), SSL_free);
    SSL_set_fd(tls.get(), connection);
    // A client that rejects the certificate breaks off the handshake, so SSL_accept does not
    // return 1 and no request is read.
    if (SSL_accept(tls.get()) == 1) {
      char request[4096];
      SSL_read(tls.get(), request, sizeof request);
      const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      SSL_write(tls.get(), reply.data(), static_cast<int>(reply.size()));
      SSL_shutdown(tls.get());
    }
    close(connection);
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_RSA_gen(kKeyBits), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> _certificate{X509_new(), X509_free};
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  int _socket = socket(AF_INET, SOCK_STREAM, 0);
  bool _isListening = false;
  int _port = 0;
  std::thread _thread;
};

TEST(Https, RefusesAServerWhoseCertificateNobodyVouchesFor) {
  const SelfSignedServer server;
  ASSERT_TRUE(server.IsListening());

  const HttpResponse response = Http::SendBlocking(HttpRequest::Get(server.Url()));
  EXPECT_TRUE(response.IsNetworkError());
  // Checking the text keeps another network failure, such as a refused connection, from passing
  // for a rejected certificate.
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
  EXPECT_EQ(response.body, "");
}

}  // namespace
}  // namespace engine
