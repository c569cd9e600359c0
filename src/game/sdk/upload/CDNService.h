// Uploads bytes into an object-storage bucket, through one of two interchangeable back ends.
#pragma once

#include "game/Prelude.h"

namespace Tessel::CDN {

// One upload. It is shared with the transfer, so it may be let go of at any time.
struct CDNTask : Object {
  static constexpr int kPending = 0;
  static constexpr int kUploaded = 1;
  static constexpr int kFailed = -1;
  static constexpr int kRejected = -2;

  std::string Key;
  std::string SourceData;
  int State = kPending;
};

class ICDNSupport : public Object {
 public:
  // Asynchronous uploads end with this object, if one is given.
  virtual void Prepare(Node* attachObj) = 0;
  // The caller watches the task's state.
  virtual void PutObjectAsyn(const Ref<CDNTask>& task) = 0;
  // Blocks until the store has answered.
  virtual bool PutObject(CDNTask& task) = 0;
};

class CDNService {
 public:
  static ICDNSupport& GetInstance();
  // "cos" chooses `CosSupport`, anything else `S3Support`.
  static void ChangeSupport(const std::string& cdnT);
  static void Prepare(Node* attachobj) { GetInstance().Prepare(attachobj); }

  static Ref<CDNTask> ApplyTask(const std::string& key, std::string sourcedata);
  // Empty when the file cannot be read.
  static Ref<CDNTask> ApplyFileTask(const std::string& key, const std::string& sourcepath);

  static void PutObjectAsyn(const Ref<CDNTask>& task) { GetInstance().PutObjectAsyn(task); }
  static bool PutObject(const std::string& key, std::string sourcedata);
  static bool PutSourceFile(const std::string& key, const std::string& sourcepath);

 private:
  static inline std::string cdnType = "cos";
  static inline Ref<ICDNSupport> _support;
};

}  // namespace Tessel::CDN
