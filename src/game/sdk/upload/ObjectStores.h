// The two upload back ends. Both fetch temporary credentials and then send one signed PUT; docs/backend.md has its
// form.
#pragma once

#include "engine/base/Task.h"
#include "engine/http/HttpMessage.h"
#include "engine/scene/Node.h"
#include "game/sdk/upload/CDNService.h"

namespace Tessel::CDN {

// Settings, to be filled before the first upload.
struct StoreConfig {
  std::string credentialEndpoint;
  std::string storageEndpoint;
  std::string region;
};

struct CosConfig : StoreConfig {
  std::string appId;
};

struct S3Config : StoreConfig {
  std::string bucket;
  std::string identityPoolId;
};

struct CosCredentials {
  std::string sessionToken;
  std::string tmpSecretId;
  std::string tmpSecretKey;
};

class SignedStore : public ICDNSupport {
 public:
  void Prepare(Node* attachObj) override { _owner = attachObj; }
  void PutObjectAsyn(const Ref<CDNTask>& task) override;
  bool PutObject(CDNTask& task) override;

 protected:
  virtual const StoreConfig& Config() const = 0;
  virtual std::string Bucket() const = 0;
  virtual std::string CredentialQuery() const = 0;
  // Logs a failed upload and gives the task's state for it.
  virtual int ReportFailure(const CDNTask& task, const engine::HttpResponse& response, bool isBlocking) const = 0;

 private:
  static Task<> Upload(Ref<SignedStore> store, Ref<CDNTask> task);
  bool HasCredentials() const;
  HttpRequest CredentialRequest() const;
  void TakeCredentials(const engine::HttpResponse& response);
  HttpRequest UploadRequest(const CDNTask& task, int validSeconds) const;

  Handle<Node> _owner;
  CosCredentials _credentials;
  int64_t _cosExpire = 0;  // Until when, in Unix seconds, the credentials are used again.
};

// Its credentials come from the game's own credential service.
class CosSupport final : public SignedStore {
 public:
  static inline CosConfig config;

 private:
  const StoreConfig& Config() const override { return config; }
  std::string Bucket() const override { return "qtk-" + config.appId; }
  std::string CredentialQuery() const override;
  int ReportFailure(const CDNTask& task, const engine::HttpResponse& response, bool isBlocking) const override;
};

// Its credentials come from an identity pool.
class S3Support final : public SignedStore {
 public:
  static inline S3Config config;

 private:
  const StoreConfig& Config() const override { return config; }
  std::string Bucket() const override { return config.bucket; }
  std::string CredentialQuery() const override;
  int ReportFailure(const CDNTask& task, const engine::HttpResponse& response, bool isBlocking) const override;
};

}  // namespace Tessel::CDN
