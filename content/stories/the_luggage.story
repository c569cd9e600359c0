CameraFocus pin_id=290261 time=900
TimeDelay dt=800
AVGConversation convid=294040
