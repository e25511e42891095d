@Episode 3 number=2

- bg=stacks music=HEARTH: By morning Odile had decided that the green pen was a clerical error, and shut it in a drawer to think about what it had done. | 到了早上，奥黛尔已认定那支绿笔属于登记错误，把它关进抽屉里反省去了。
odile: Each label takes a number, a description and a condition. Describe. Do not sympathise. Begin with this. | 每张标签要写编号、描述和品相。只描述，不同情。从这件开始。
me: One wooden spoon. Burnt at the edge. Somebody's been chewing the handle. | 木勺一把。边缘烧焦。勺柄被人咬过。
odile ?: You are humming. | 你在哼歌。
me: Am I? | 有吗？
odile: Three notes, whenever you write. No, do not stop. The last one sniffed. | 一写字就哼，三个音。不，不必停。上一位是吸鼻子。
- sound=Bell clear: The bell rang in the hall. Odile stood up so fast that her spectacles dropped to the end of their chain. | 门厅的钟响了。奥黛尔猛地站起来，眼镜从鼻梁上掉下去，在链子上直晃。
odile surprise !: A claimant. The first since August. Straighten something. | 是来认领的。八月以来头一位。快把什么东西摆摆正。
dunlin enter: I'm not stopping. I've only brought the bread, since that boy can't be trusted with a crust. | 我不坐。我就是来送面包的，那小子连块面包皮都看不住。
odile sad: Ah. Good morning, Mrs Dunlin. | 啊。早上好，邓林太太。
dunlin shock: And who's this? Thin, isn't... Where did you get that spoon? | 这是哪位？怪瘦的……你那把勺子是哪儿来的？
me: It came in on Tuesday's tide. Is it yours? | 星期二的潮水送来的。是您的吗？
dunlin: It went off the quay fifty years ago, with the washing-up. It's only a spoon. I've got others. | 五十年前跟着洗碗水一起泼下码头的。不过是把勺子，我有的是。
-: She didn't go, though. She stood holding her basket with both hands. Odile was carefully studying the ceiling. | 可她没有走，两只手紧紧攥着篮子。奥黛尔正专心研究天花板。
* odile+15: Set it down near her, and wait. | 把勺子放在她手边，等着。
  -: I put it on the corner of the desk and went on with my label. It took her four minutes by the hall clock. | 我把它放在桌角，继续写标签。按门厅的挂钟算，她用了四分钟。
* odile+5: Ask her who chewed the handle. | 问她勺柄是谁咬的。
  dunlin: My Robbie, when his teeth were coming. He's a harbourmaster now. Bald as a bun. Oh, give it here. | 我家罗比，长牙那会儿咬的。如今都当上港务长了，头秃得像个面包。唉，拿来吧。
- memory music=GLIMMER sound=Chime show=dunlin: Her fingers closed on the wood. The gold ran up her arm like tea into a sugar lump. | 她的手指握住了木柄。金光顺着手臂漫上去，像茶水渗进方糖。
dunlin memory: Oh. It's the old kitchen. There's jam on. And there's Albert, singing at the baby, with all the wrong words. | 啊。是老厨房。锅里熬着果酱。阿尔伯特在给孩子唱歌，词全是错的。
dunlin memory: I'd lost his voice, you know. I had the face, from the picture. But I'd lost the voice. | 他的声音我早就想不起来了。脸还记得，有相片。可声音丢了。
-: Then it was just a spoon, and she was an old woman blowing her nose. | 然后，它就只是一把勺子了，而她只是个正在擤鼻子的老太太。
dunlin exit: He was flat, too. Fancy forgetting that. There's no charge for the bread. | 他还跑调呢。这都能忘。面包不收钱了。
- sound=Creak: As she carried it over the doorstep, the whole tower gave a small creak, like someone easing off a boot. | 她带着勺子跨出门槛时，整座塔轻轻吱呀了一声，像有人脱下了一只靴子。
odile closed: We rule a line through the entry. In red. I keep a bottle specially. | 然后在条目上划一道线。用红墨水。我专门备着一瓶。
-: The cork had stuck. She had to use her teeth. | 瓶塞已经粘住了，她只好用牙咬开。
me: How many come, in a year? | 一年能来多少人？
odile evade: In my mother's day, hundreds. Last year, eleven. And some two thousand things came in. | 我母亲当家时有好几百。去年是十一位。而漂来的东西大约两千件。
odile: You may rule the line, if you wish. It was your entry. | 如果你愿意，这道线可以由你来划。这是你登记的。
* odile+15: You hold the ruler. I'll draw. | 你按着尺子，我来划。
  odile smile: That is not the procedure. It is, however, straighter. | 规程不是这样的。不过，确实更直。
* odile+7: You do it. You've waited longer. | 你来吧，你等得更久。
  odile smile: I shall not pretend to argue. | 那我就不假意推辞了。
- music=UNDERTOW clear: That evening I opened the drawer for some string. The green pen had rolled to the front, on the side nearest my chair. | 那天傍晚，我拉开抽屉找绳子。那支绿笔滚到了最外面，正是离我椅子最近的那一侧。
- suspect reward=2000: I checked with a marble. The drawer sloped the other way. | 我拿弹珠试了试。抽屉是朝里斜的。
