CameraFocus pin_id=290271 time=900
TimeDelay dt=800
AVGConversation convid=294050
