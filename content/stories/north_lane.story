CameraFocus pin_id=300006 time=900
MistHint icon=201091 pid=300007 htime=2200 sd=10068 &
TimeDelay dt=2200
AVGConversation convid=301060
