TimeDelay dt=1200
AVGConversation convid=294010
